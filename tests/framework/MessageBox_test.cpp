// Message boxes carry the application's name as their caption, with or
// without an application object.
#include "AppGlobals.h"
#include "QtTestSupport.h"
#include "WinApp.h"

#include <gtest/gtest.h>

namespace {

TEST(AfxMessageBox, CaptionIsTheApplicationsName)
{
    {
        MessageBoxDriver driver;
        EXPECT_EQ(AfxMessageBox(QStringLiteral("Without an application.")), IDOK);
        ASSERT_EQ(driver.Count(), 1);
        EXPECT_EQ(driver.Captions().front(), "Tintrax");
    }
    {
        const CWinApp app;  // built without a name: it comes from string 57344
        EXPECT_EQ(app.m_pszAppName, "Tintrax");
        MessageBoxDriver driver;
        AfxMessageBox(QStringLiteral("With one."));
        ASSERT_EQ(driver.Count(), 1);
        EXPECT_EQ(driver.Captions().front(), "Tintrax");
        EXPECT_EQ(driver.Texts().front(), "With one.");
    }
}

}  // namespace
