// Start-up without arguments: one window with the two-popup menu, captioned
// "Untitled - Tintrax", and File New that clears the window but keeps the
// scene.
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "QtTestSupport.h"
#include "Scene.h"
#include "Surface.h"
#include "Tintrax.h"
#include "TintraxView.h"
#include "View.h"

#include "resource.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

void StoreBuiltInScene()
{
    *g_input = InputRecord{300, 150, 450, 100, 250, 250, 0, 0, 0, 130, 270, 75, 100, 100, 100};
    g_vertex[1] = {300, 100, 0};
    g_vertex[2] = {150, 250, 0};
    g_vertex[3] = {450, 250, 0};
    g_light = {130, 270, 75};
}

TEST(CTintraxApp, StartsWithOneUntitledWindowAndTheTwoPopupMenu)
{
    CTintraxApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.m_pMainWnd, nullptr);
    auto* window = static_cast<QMainWindow*>(app.m_pMainWnd->GetSafeHwnd());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Untitled - Tintrax");

    QStringList menu;
    for (QAction* popup : window->menuBar()->actions()) {
        menu.push_back(popup->text() + ":");
        for (QAction* item : popup->menu()->actions())
            menu.push_back(item->text());
    }
    EXPECT_EQ(menu, (QStringList{"Tintrax:", "Vnos podatkov", "Prikazi trikotnik", "Sencenje", "Izhod", "&Help:",
                        "&About Tintrax..."}));

    auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    for (const unsigned command : {ID_PRIKAZI_TRIKOTNIK, ID_SENCENJE, ID_IZHOD})
        EXPECT_TRUE(frame->OnCmdMsg(command, CmdMode::Probe)) << command;
}

TEST(CTintraxApp, FileNewClearsTheWindowAndKeepsTheScene)
{
    CTintraxApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    const QImage& picture = frame->GetActiveView()->ClientSurface()->Image();
    StoreBuiltInScene();
    frame->OnCommand(ID_PRIKAZI_TRIKOTNIK);
    frame->OnCommand(ID_SENCENJE);
    const QImage shaded = picture.copy();
    ASSERT_EQ(CountNonWhitePixels(shaded), 22'499);

    ASSERT_TRUE(frame->OnCommand(ID_FILE_NEW));
    EXPECT_EQ(CountNonWhitePixels(picture), 0);
    EXPECT_EQ(app.m_pMainWnd, frame);
    EXPECT_TRUE(frame->GetWindowText().startsWith("Untitled"));

    frame->OnCommand(ID_SENCENJE);
    EXPECT_EQ(picture, shaded);
}

}  // namespace
