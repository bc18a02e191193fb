// The zoom and the inspector's tooltip on the view's widget: what the
// screen shows at each factor, the keys, the wheel and dragging, and that
// the picture the commands paint is the same at any zoom.
#include "framework/AcceleratorKeys.h"
#include "framework/AcceleratorResource.h"
#include "framework/Surface.h"
#include "tests/support/ViewWindow.h"
#include "view/MagnifiedClient.h"

#include "res/resource.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Each test starts from the shaded built-in triangle at 1x. The helpers send events directly to
// the widget, so their effect can be checked as soon as they return.
class Magnified : public testing::Test {
protected:
    Magnified()
    {
        // m_window is already built here, as members are initialised before the constructor's
        // body; the input record needs its view.
        StoreBuiltInInput();
        m_window.Send(ID_PRIKAZI_TRIKOTNIK);
        m_window.Send(ID_SENCENJE);
        QApplication::processEvents();
    }

    MagnifiedClient& Magnifier() { return *m_window.View().Magnifier(); }
    QWidget& Widget() { return *m_window.View().GetSafeHwnd(); }

    // What the widget shows now.
    QImage Shown() { return Widget().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void Wheel(const QPoint& at, int delta, Qt::KeyboardModifiers modifiers)
    {
        // The delta is the angle in eighths of a degree, 120 to a notch. The pixel delta is left
        // null, so only the angle describes the turn.
        QWheelEvent wheel(QPointF(at), QPointF(Widget().mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Widget(), &wheel);
    }

    QString ToolTipAt(const QPoint& at)
    {
        QHelpEvent help(QEvent::ToolTip, at, Widget().mapToGlobal(at));
        QApplication::sendEvent(&Widget(), &help);
        return Magnifier().ToolTip().Text();
    }

    ViewWindow m_window;
};

// Every screen pixel shows the picture pixel it maps to; from 8x up the
// block's first row and column are the grid.
void ExpectNearestNeighbour(const QImage& shown, const QImage& picture, const MagnifiedClient& magnifier)
{
    const PictureZoom& zoom = magnifier.Zoom();
    // Grid pixels are blended and match no picture pixel, so they are skipped. At 8x that leaves 7
    // * 7 = 49 of a block's 64 pixels to compare.
    const bool grid = zoom.Factor() >= PictureZoom::kGridFactor;
    // Mismatches are counted and reported once per call, instead of one failure for each pixel.
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint client = magnifier.ClientPixelAt({x, y});
            if (grid && (zoom.ScreenX(client.x()) == x || zoom.ScreenY(client.y()) == y))
                continue;
            if (shown.pixel(x, y) != picture.pixel(client))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "at " << zoom.Factor() << "x";
}

TEST_F(Magnified, ShowsEachPicturePixelAsABlockAtEveryFactor)
{
    const QImage picture = m_window.Picture().copy();
    // 2 and 3 lie below the grid's threshold, 8 and 32 at or above it. Each zoom starts from the
    // previous factor, not from 1x.
    for (const int factor : {2, 3, 8, 32}) {
        Magnifier().ZoomAbout(factor, {300, 180});
        ExpectNearestNeighbour(Shown(), picture, Magnifier());
    }
    Magnifier().ZoomAbout(1, {300, 180});
    // QImage equality covers the format too, so this depends on the conversion in Shown().
    EXPECT_EQ(Shown(), picture);
}

TEST_F(Magnified, DrawsAGridFromEightTimesUp)
{
    // Row 200's interior is grey; the grid line at a block's left edge is
    // darker on it, the block's middle is not.
    const QPoint at(300, 201);
    const QRgb grey = m_window.Picture().pixel(at);
    // 6 is the last factor before 8, so the pair pins down where the grid begins.
    Magnifier().ZoomAbout(6, at);
    const QImage six = Shown();
    const int blockLeft6 = static_cast<int>(Magnifier().Zoom().ScreenX(at.x()));
    EXPECT_EQ(six.pixel(blockLeft6, at.y()), grey);
    Magnifier().ZoomAbout(8, at);
    const QImage eight = Shown();
    const int blockLeft8 = static_cast<int>(Magnifier().Zoom().ScreenX(at.x()));
    EXPECT_NE(eight.pixel(blockLeft8, at.y()), grey);
    // The zoom puts the middle of pixel 300's block under the cursor: the block starts at 2400 -
    // 2104 = 296, and 296 + 4 is screen column 300 again.
    EXPECT_EQ(eight.pixel(blockLeft8 + 4, at.y()), grey);
}

TEST_F(Magnified, KeepsThePictureTheCommandsPaintAndTheZoomAcrossCommandsAndResizes)
{
    const QImage unzoomed = m_window.Picture().copy();
    Magnifier().ZoomAbout(4, {100, 100});
    m_window.Send(ID_PRIKAZI_TRIKOTNIK);
    m_window.Send(ID_SENCENJE);
    QApplication::processEvents();
    // Commands paint at client resolution and the zoom applies only to what the widget shows, so
    // the picture must match the one painted at 1x.
    EXPECT_EQ(m_window.Picture(), unzoomed);
    EXPECT_EQ(Magnifier().Zoom().Factor(), 4);
    ExpectNearestNeighbour(Shown(), m_window.Picture(), Magnifier());

    m_window.Frame().SetClientSize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(m_window.Picture().size(), QSize(300, 200));
    EXPECT_EQ(Magnifier().Zoom().Factor(), 4);
    // 900 is the largest offset that still keeps the picture's last column at the right border; a
    // larger one would show space beyond it.
    EXPECT_LE(Magnifier().Zoom().OffsetX(), 4 * 300 - 300);
    ExpectNearestNeighbour(Shown(), m_window.Picture(), Magnifier());
}

TEST_F(Magnified, ZoomsWithCtrlAndTheWheelAboutTheCursorAndScrollsWithoutCtrl)
{
    const QPoint at(300, 102);
    Wheel(at, 120, Qt::ControlModifier);
    EXPECT_EQ(Magnifier().Zoom().Factor(), 2);
    Wheel(at, 60, Qt::ControlModifier);  // half a notch waits for the other half
    EXPECT_EQ(Magnifier().Zoom().Factor(), 2);
    Wheel(at, 60, Qt::ControlModifier);
    // The two halves made one step, from 2 to 3. Three more notches go through 4 and 6 to 8.
    Wheel(at, 360, Qt::ControlModifier);
    EXPECT_EQ(Magnifier().Zoom().Factor(), 8);
    EXPECT_EQ(Magnifier().ClientPixelAt(at), at);

    const std::int64_t top = Magnifier().Zoom().OffsetY();
    Wheel(at, -120, Qt::NoModifier);  // a turn towards the user shows what lies below
    EXPECT_GT(Magnifier().Zoom().OffsetY(), top);
    // Five notches lead from 8 down to 1, and the remaining two have no effect. At 1x the offset
    // has to be 0 again, whatever was scrolled before.
    Wheel(at, -120 * 7, Qt::ControlModifier);
    EXPECT_EQ(Magnifier().Zoom().Factor(), 1);
    EXPECT_EQ(Magnifier().Zoom().OffsetY(), 0);
}

TEST_F(Magnified, MovesAZoomedPictureByDragging)
{
    // Zooming about a point well inside the picture leaves room on both sides, so the drag is not
    // cut short at an edge.
    Magnifier().ZoomAbout(4, {400, 300});
    const std::int64_t left = Magnifier().Zoom().OffsetX();
    QTest::mousePress(&Widget(), Qt::LeftButton, Qt::NoModifier, {200, 200});
    QTest::mouseMove(&Widget(), {150, 180});
    QTest::mouseRelease(&Widget(), Qt::LeftButton, Qt::NoModifier, {150, 180});
    // The picture follows the cursor: moving it 50 pixels left, from 200 to 150, raises the offset
    // by 50.
    EXPECT_EQ(Magnifier().Zoom().OffsetX(), left + 50);
}

TEST_F(Magnified, AnswersTheZoomKeysWhichNoAcceleratorUses)
{
    const AcceleratorTable* table = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    // A combination present in both lists would have two claimants, so every zoom key is compared
    // with every accelerator entry.
    for (const MagnifiedClient::ZoomKey& key : MagnifiedClient::ZoomKeys())
        for (const AcceleratorEntry& entry : table->entries)
            EXPECT_NE(KeySequenceOf(entry), key.keys) << key.keys.toString().toStdString();

    QWidget* frame = m_window.Frame().GetSafeHwnd();
    frame->activateWindow();
    // Qt matches window shortcuts only while their window is active, so the wait comes before any
    // key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    struct Case {
        QKeyCombination keys;
        int factor;
    };
    // The order matters, since each case starts at the factor the one before left: 1, 2, 3, 4, 3,
    // then straight to 1. Ctrl with = and Ctrl with + both zoom in.
    for (const Case& c : {Case{Qt::CTRL | Qt::Key_Equal, 2}, Case{Qt::CTRL | Qt::Key_Plus, 3}, Case{Qt::CTRL | Qt::Key_Equal, 4},
             Case{Qt::CTRL | Qt::Key_Minus, 3}, Case{Qt::CTRL | Qt::Key_0, 1}}) {
        QTest::keyClick(&Widget(), c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(Magnifier().Zoom().Factor(), c.factor) << QKeySequence(c.keys).toString().toStdString();
    }
    EXPECT_EQ(Magnifier().Zoom().OffsetX(), 0);
}

TEST_F(Magnified, NamesTheClientPixelUnderTheCursorAtEveryZoom)
{
    // Span entry 1, table point (299, 101), is client pixel (300, 102).
    const QPoint at(300, 102);
    // The text at 1x is the reference: magnifying must change neither the pixel named nor the
    // facts listed for it.
    const QString unzoomed = ToolTipAt(at);
    EXPECT_TRUE(unzoomed.startsWith("Pixel (300, 102)\nkoncni.out line 1: x 299, y 101, intensity 0.302057")) << unzoomed.toStdString();
    for (const int factor : {2, 8, 32}) {
        Magnifier().ZoomAbout(factor, at);
        EXPECT_EQ(ToolTipAt(at), unzoomed) << factor;
        // The block's far corner is the same pixel, the next block the next.
        const QPoint corner(static_cast<int>(Magnifier().Zoom().ScreenX(301)) - 1, static_cast<int>(Magnifier().Zoom().ScreenY(103)) - 1);
        EXPECT_EQ(ToolTipAt(corner), unzoomed) << factor;
        // One column further is the next pixel. At 8x the corner is screen column 2408 - 2104 - 1
        // = 303, and 304 belongs to pixel 301. The newline in the prefix also demands at least one
        // fact after the pixel's name.
        EXPECT_TRUE(ToolTipAt(corner + QPoint(1, 0)).startsWith("Pixel (301, 102)\n")) << factor;
    }
}

TEST_F(Magnified, HidesTheToolTipWhenTheCursorLeavesOrTheZoomChanges)
{
    // A tooltip has to be up first, or the check that it is hidden would prove nothing.
    ASSERT_FALSE(ToolTipAt({300, 102}).isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Widget(), &leave);
    EXPECT_FALSE(Magnifier().ToolTip().IsVisible());
    // Brought up again, so that the last check depends on the zoom and not on the earlier leave
    // event.
    ASSERT_FALSE(ToolTipAt({300, 102}).isEmpty());
    Magnifier().ZoomAboutCentre(2);
    EXPECT_FALSE(Magnifier().ToolTip().IsVisible());
}

}  // namespace
