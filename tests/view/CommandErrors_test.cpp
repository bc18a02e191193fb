// A stage file that cannot be written or a scene the work bound refuses:
// one message box per command that says what happened, and the command
// carries on with what still makes sense.
#include "core/stages/PenRamp.h"
#include "framework/Surface.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr QRgb kBlack = 0xFF000000u;

TEST(CommandErrors, UnwritableFilesAreToldInOneBoxAndTheRestIsDone)
{
    // A directory where a file should go cannot be replaced by a file.
    std::filesystem::create_directory("int1.out");
    std::filesystem::create_directory("test.out");
    ViewWindow window;
    StoreBuiltInInput();
    ModalDriver driver;
    window.Send(ID_PRIKAZI_TRIKOTNIK);

    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages().front().caption, "Tintrax");
    const QString text = driver.Messages().front().text;
    EXPECT_TRUE(text.contains("\"int1.out\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"test.out\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("Tintrax.out")) << text.toStdString();
    EXPECT_FALSE(ReadFileText("Tintrax.out").empty());
    EXPECT_EQ(window.Picture().pixel(1, 251), kBlack);
    EXPECT_EQ(g_outlineCount, 300);
}

TEST(CommandErrors, RefusedOutlineChangesNothing)
{
    ViewWindow window;
    StoreBuiltInInput();
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    std::filesystem::remove("Tintrax.out");
    const QImage before = window.Picture().copy();

    g_vertex[2].y = 1e300;
    ModalDriver driver;
    window.Send(ID_PRIKAZI_TRIKOTNIK);

    ASSERT_EQ(driver.Messages().size(), 1u);
    const QString text = driver.Messages().front().text;
    EXPECT_TRUE(text.contains("Vertex 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nothing was traced")) << text.toStdString();
    EXPECT_EQ(window.Picture(), before);
    EXPECT_FALSE(std::filesystem::exists("Tintrax.out"));
    EXPECT_EQ(g_outlineCount, 300);
}

TEST(CommandErrors, RefusedSpansLeaveThePictureAndWriteNoSpanFile)
{
    // Few rows but enormously wide: a small outline, far too many spans.
    ViewWindow window;
    StoreBuiltInInput();
    g_vertex[1] = {0, 0, 0};
    g_vertex[2] = {-1e8, 100, 0};
    g_vertex[3] = {1e8, 100, 0};
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    const QImage before = window.Picture().copy();

    ModalDriver driver;
    window.Send(ID_SENCENJE);

    ASSERT_EQ(driver.Messages().size(), 1u);
    const QString text = driver.Messages().front().text;
    EXPECT_TRUE(text.contains("span entries; the limit is")) << text.toStdString();
    EXPECT_TRUE(text.contains("No span was built")) << text.toStdString();
    EXPECT_EQ(window.Picture(), before);
    EXPECT_FALSE(std::filesystem::exists("koncni.out"));
    EXPECT_EQ(g_spanCount, 0);
    for (int pen = 0; pen < kPenCount; ++pen)
        ASSERT_TRUE(window.View().Pen(pen).IsEmpty()) << pen;
}

}  // namespace
