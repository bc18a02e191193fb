// The frame and its view: the caption, the default client size, a surface
// that resizes, New and an explicit redraw erase, the keys of accelerator
// table 128, and the frame going away with its window.
#include "framework/AcceleratorKeys.h"
#include "framework/AcceleratorResource.h"
#include "framework/DC.h"
#include "framework/FrameworkIds.h"
#include "framework/Pen.h"
#include "framework/Surface.h"
#include "tests/framework/FrameworkFixtures.h"
#include "tests/support/QtTestSupport.h"

#include "res/resource.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// QRgb is laid out as 0xAARRGGBB. The alpha byte must be FF to equal what QImage::pixel() returns
// for an opaque pixel.
constexpr QRgb kRed = 0xFFFF0000u;

// Draws a line one unit long. The end point of LineTo is not painted, so going from (7, 3) to (8,
// 3) colours (7, 3) and leaves (8, 3) alone.
void PaintRedPixel(CWnd* wnd, int x, int y)
{
    // Declared before the context, so it is destroyed after it and stays alive for as long as it
    // is selected there.
    CPen red;
    red.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    CClientDC dc(wnd);
    dc.SelectObject(&red);
    dc.MoveTo(x, y);
    dc.LineTo(x + 1, y);
}

// The reference belongs to the surface the window has at the time of the call. Fetch it again
// after anything that may replace the surface, such as a resize.
const QImage& SurfaceOf(CWnd* wnd)
{
    return wnd->ClientSurface()->Image();
}

TEST(Frame, NewDocumentShowsUntitledInTheCaptionWithAClientOf800By600)
{
    TestWindow window;
    // Lets the pending show and resize events run, so that the sizes below are the settled ones.
    QApplication::processEvents();
    EXPECT_EQ(window.frame->GetWindowText(), "Untitled - Tintrax");
    EXPECT_EQ(window.document->GetTitle(), "Untitled");
    const CRect client = window.view->GetClientRect();
    EXPECT_EQ(client.Width(), 800);
    EXPECT_EQ(client.Height(), 600);
    EXPECT_EQ(SurfaceOf(window.view).size(), QSize(800, 600));

    const QWidget* mainWindow = window.frame->GetSafeHwnd();
    EXPECT_TRUE(mainWindow->findChildren<QToolBar*>().isEmpty());
    EXPECT_TRUE(mainWindow->findChildren<QStatusBar*>().isEmpty());
}

TEST(Frame, NewAgainReusesDocumentFrameAndViewAndErases)
{
    TestWindow window;
    QApplication::processEvents();
    PaintRedPixel(window.view, 5, 5);
    // Opening the window may already have drawn, so the tests compare the growth of the counter
    // and not its absolute value.
    const int drawsBefore = window.view->m_drawCount;

    window.app.OnCmdMsg(ID_FILE_NEW, CmdMode::Execute);

    // Comparing pointers shows that New kept the same objects and did not build equal-looking
    // ones.
    EXPECT_EQ(window.app.m_pMainWnd, window.frame);
    EXPECT_EQ(window.frame->GetActiveView(), window.view);
    EXPECT_EQ(window.view->GetDocument(), window.document);
    EXPECT_EQ(SurfaceOf(window.view).pixel(5, 5), Surface::kBackground);
    EXPECT_EQ(window.view->m_drawCount, drawsBefore + 1);
    EXPECT_EQ(window.frame->GetWindowText(), "Untitled - Tintrax");
}

TEST(Surface, ResizeGivesANewErasedSurfaceAndDraws)
{
    TestWindow window;
    QApplication::processEvents();
    PaintRedPixel(window.view, 5, 5);
    const int drawsBefore = window.view->m_drawCount;

    window.frame->SetClientSize(300, 200);
    QApplication::processEvents();

    const QImage& image = SurfaceOf(window.view);
    EXPECT_EQ(image.size(), QSize(300, 200));
    // The red pixel at (5, 5) lies inside the new 300 by 200 area, so a count of zero shows that
    // the old content was not carried over.
    EXPECT_EQ(CountNonWhitePixels(image), 0);
    EXPECT_EQ(window.view->m_drawCount, drawsBefore + 1);
}

TEST(Surface, RedrawWithEraseClearsWithoutEraseKeeps)
{
    TestWindow window;
    QApplication::processEvents();
    PaintRedPixel(window.view, 5, 5);

    window.view->RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(SurfaceOf(window.view).pixel(5, 5), kRed);

    // Taken after the redraw without erase, so that only the erasing one is counted.
    const int drawsBefore = window.view->m_drawCount;
    window.view->RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    EXPECT_EQ(SurfaceOf(window.view).pixel(5, 5), Surface::kBackground);
    EXPECT_EQ(window.view->m_drawCount, drawsBefore + 1);
}

TEST(Surface, WhatAContextPaintsIsWhatTheWindowShows)
{
    TestWindow window;
    QApplication::processEvents();
    PaintRedPixel(window.view, 7, 3);
    QApplication::processEvents();
    // grab() renders the widget through its own painting, so this checks the path to the screen
    // and not just the surface image.
    const QImage shown = window.view->GetSafeHwnd()->grab().toImage();
    EXPECT_EQ(shown.pixel(7, 3), kRed);
    EXPECT_EQ(shown.pixel(8, 3), Surface::kBackground);
}

TEST(Accelerators, TableKeysAsQtKeySequences)
{
    // The whole of table 128, in its order.
    const char* expected[] = {
        "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V",
        "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6",
    };
    const AcceleratorTable* table = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    // The loop below indexes `expected` by the table's size, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(table->entries.size(), std::size(expected));
    for (std::size_t i = 0; i < table->entries.size(); ++i)
        EXPECT_EQ(KeySequenceOf(table->entries[i]).toString(), expected[i]) << i;
}

TEST(Accelerators, AKeySendsItsCommandOnlyWhenSomebodyAnswers)
{
    TestWindow window;
    QWidget* mainWindow = window.frame->GetSafeHwnd();
    // Qt delivers shortcuts only to the active window, and activation is asynchronous; without the
    // wait the key presses could go unheard.
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    PaintRedPixel(window.view, 5, 5);

    // Copy comes first, while the red pixel is there to be lost. New then erases it, which also
    // shows that keys do reach the accelerators.
    QTest::keyClick(mainWindow, Qt::Key_C, Qt::ControlModifier);  // nobody answers Copy
    EXPECT_EQ(SurfaceOf(window.view).pixel(5, 5), kRed);

    QTest::keyClick(mainWindow, Qt::Key_N, Qt::ControlModifier);  // New erases
    EXPECT_EQ(SurfaceOf(window.view).pixel(5, 5), Surface::kBackground);
}

TEST(Frame, ClosingTheMainWindowDestroysFrameAndView)
{
    TestWindow window;
    ASSERT_EQ(TestView::s_living, 1);
    window.frame->GetSafeHwnd()->close();
    // Objects released with deleteLater() wait for an event loop to destroy them. The test body
    // runs in none, so the deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // From here on the window's frame and view pointers must not be followed; the checks use only
    // the counter, the application and the document.
    EXPECT_EQ(TestView::s_living, 0);
    EXPECT_EQ(window.app.m_pMainWnd, nullptr);
    EXPECT_TRUE(window.document->GetViews().empty());
}

}  // namespace
