// Start-up without arguments and the window it shows: the caption, the
// two-popup menu, the icon, the keys of accelerator table 128 and who
// answers each, and File New, which clears the window but keeps the scene.
#include "framework/AcceleratorKeys.h"
#include "framework/AcceleratorResource.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"
#include "view/TintraxView.h"

#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using Application = ShellTest;

TEST_F(Application, StartsWithOneUntitledWindowWithTheTwoPopupMenuAndNoBars)
{
    ASSERT_TRUE(Start());
    // The cast is unchecked, so it holds as long as the frame's window really is a QMainWindow;
    // menuBar() below depends on it.
    auto* window = static_cast<QMainWindow*>(Frame().GetSafeHwnd());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Untitled - Tintrax");
    EXPECT_EQ(Document().GetPathName(), "");
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
    EXPECT_TRUE(window->findChildren<QToolBar*>().isEmpty());
    EXPECT_TRUE(window->findChildren<QStatusBar*>().isEmpty());

    // The whole menu bar is flattened into one list, each popup's text closed with a colon and
    // followed by its items. One comparison then covers the texts, the order of the popups and the
    // order of the items. A separator would add an empty string and make the lists differ.
    QStringList menu;
    for (QAction* popup : window->menuBar()->actions()) {
        menu.push_back(popup->text() + ":");
        for (QAction* item : popup->menu()->actions())
            menu.push_back(item->text());
    }
    EXPECT_EQ(menu, (QStringList{"Tintrax:", "Vnos podatkov", "Prikazi trikotnik", "Sencenje", "Izhod", "&Help:",
                        "&About Tintrax..."}));
    // Every item has somebody to answer it, so none is greyed out.
    for (const unsigned command : {ID_VNOS_PODATKOV, ID_PRIKAZI_TRIKOTNIK, ID_SENCENJE, ID_IZHOD, ID_APP_ABOUT})
        EXPECT_TRUE(Frame().OnCmdMsg(command, CmdMode::Probe)) << command;
}

TEST_F(Application, WindowIconIsTheTriangleAtBothSizes)
{
    ASSERT_TRUE(Start());
    const QIcon icon = Frame().GetSafeHwnd()->windowIcon();
    // QList compares in order, so the 32-pixel size has to be reported before the 16-pixel one.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
}

// The keys of table 128, what they send and whether anybody answers: the
// file keys and print reach the application, the document and the view;
// the edit keys and the pane keys reach nobody.
struct KeyCase {
    QKeySequence keys;
    unsigned command;
    bool answered;
};

// The rows stand in the order of the resource table, because the test below compares them by
// index. Undo, cut, copy and paste each appear twice, once for each of their two keys, as with
// Ctrl+Z and Alt+Backspace for ID_EDIT_UNDO.
const KeyCase kKeyCases[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW, true},
    {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN, true},
    {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE, true},
    {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT, true},
    {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO, false},
    {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT, false},
    {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY, false},
    {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE, false},
    {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO, false},
    {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT, false},
    {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY, false},
    {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE, false},
    {QKeySequence(Qt::Key_F6), ID_NEXT_PANE, false},
    {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE, false},
};

TEST_F(Application, AcceleratorTableHasTheFourteenKeysAndOnlyTheFileKeysAndPrintAreAnswered)
{
    ASSERT_TRUE(Start());
    const AcceleratorTable* table = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    // This has to stop the test: the loop runs over the table but also indexes kKeyCases, so a
    // longer table would read past the end of the array.
    ASSERT_EQ(table->entries.size(), std::size(kKeyCases));
    for (std::size_t i = 0; i < table->entries.size(); ++i) {
        const KeyCase& expected = kKeyCases[i];
        EXPECT_EQ(KeySequenceOf(table->entries[i]), expected.keys) << i;
        EXPECT_EQ(table->entries[i].command, expected.command) << i;
        // The command is sent as a probe because the table includes Open and Print, for which no
        // dialog answer is prepared here.
        EXPECT_EQ(Frame().OnCmdMsg(expected.command, CmdMode::Probe), expected.answered) << expected.command;
    }
}

TEST_F(Application, EditAndPaneKeysLeaveThePictureTheCaptionAndTheDocumentAsTheyAre)
{
    ASSERT_TRUE(Start());
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    Frame().OnCommand(ID_SENCENJE);
    QApplication::processEvents();
    // copy() makes a deep copy, so nothing painted later can change the image kept for the
    // comparison.
    const QImage shaded = Picture().copy();
    // Without a picture to begin with, the final comparison would hold between two blank images
    // and prove nothing.
    ASSERT_GT(CountNonWhitePixels(shaded), 0);

    for (const KeyCase& key : kKeyCases) {
        // Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P are left out, since they do act on the window or the
        // document; the other ten keys are pressed in turn on the same picture.
        if (key.answered)
            continue;
        PressKeys(key.keys);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << key.keys.toString().toStdString();
    }
    EXPECT_EQ(Picture(), shaded);
    EXPECT_EQ(Caption(), "Untitled - Tintrax");
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(Application, NewAfterBothDrawingCommandsClearsTheWindowAndShadingAgainPaintsTheSameTriangle)
{
    ASSERT_TRUE(Start());
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    Frame().OnCommand(ID_SENCENJE);
    const QImage shaded = Picture().copy();
    // The exact count ties the shading to one result, so a change in how the edges are filled
    // shows here even if both shadings in this test still agree with each other.
    ASSERT_EQ(CountNonWhitePixels(shaded), 22'499);

    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
    // New keeps the same frame as the main window instead of putting another in its place.
    EXPECT_EQ(App().m_pMainWnd, &Frame());
    EXPECT_EQ(Caption(), "Untitled - Tintrax");

    // Neither the input nor the first drawing command is repeated. An equal picture therefore has
    // to come from the scene that was there before New.
    Frame().OnCommand(ID_SENCENJE);
    EXPECT_EQ(Picture(), shaded);
}

}  // namespace
