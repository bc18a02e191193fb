// Message boxes carry the application's name as their caption, with or
// without an application object.
#include "framework/AppGlobals.h"
#include "framework/WinApp.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(AfxMessageBox, CaptionIsTheApplicationsName)
{
    {
        ModalDriver driver;
        EXPECT_EQ(AfxMessageBox(QStringLiteral("Without an application.")), IDOK);
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages().front().caption, "Tintrax");
    }
    {
        const CWinApp app;  // built without a name: it comes from string 57344
        EXPECT_EQ(app.m_pszAppName, "Tintrax");
        ModalDriver driver;
        AfxMessageBox(QStringLiteral("With one."));
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages().front().caption, "Tintrax");
        EXPECT_EQ(driver.Messages().front().text, "With one.");
    }
}

}  // namespace
