// The study tools in the program's own window: the keys of table 129, which
// every window has and which leave table 128 alone, and the menu "Koraki",
// which comes after "Tintrax" only when the window is started for it, and
// a student's folder named in the caption.
#include "framework/AcceleratorKeys.h"
#include "framework/AcceleratorResource.h"
#include "framework/FrameWnd.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/FileText.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"
#include "view/StepPanel.h"
#include "view/TintraxView.h"

#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using StudyTools = ShellTest;

struct StudyKey {
    QKeySequence keys;
    unsigned command;
};

// In the order of table 129: the test below compares entry by entry, so a key moved in one of the
// two must be moved in the other.
const StudyKey kStudyKeys[] = {
    {QKeySequence(Qt::Key_F9), ID_SENCENJE_PO_KORAKIH},
    {QKeySequence(Qt::Key_F10), ID_NASLEDNJA_VRSTICA},
    {QKeySequence(Qt::SHIFT | Qt::Key_F10), ID_VRSTICA_NAZAJ},
    {QKeySequence(Qt::Key_F11), ID_NASLEDNJA_TOCKA},
    {QKeySequence(Qt::Key_F5), ID_DO_KONCA},
    {QKeySequence(Qt::SHIFT | Qt::Key_F5), ID_USTAVI_KORAKE},
    {QKeySequence(Qt::Key_F8), ID_DO_PRVE_RAZLIKE},
};

// Flattens the menu bar into one list: each popup's text with a colon, then its items. With four
// items under "Tintrax:" at 0, the next popup stands at 5.
QStringList MenuTexts(const CFrameWnd& frame)
{
    QStringList menu;
    // The cast relies on the main frame's widget being a QMainWindow. Every entry of the bar has
    // to be a popup, since its menu is walked directly.
    for (QAction* popup : static_cast<QMainWindow*>(frame.GetSafeHwnd())->menuBar()->actions()) {
        menu.push_back(popup->text() + ":");
        for (QAction* item : popup->menu()->actions())
            menu.push_back(item->text());
    }
    return menu;
}

TEST_F(StudyTools, TheKeysAreTable129AndNoneIsAKeyOfTheProgramsTable)
{
    const AcceleratorTable* study = AfxFindAccelerators(IDR_STUDY);
    const AcceleratorTable* program = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(study, nullptr);
    ASSERT_NE(program, nullptr);
    // Has to stop the test on a mismatch, as the loop below uses the same index for both tables.
    ASSERT_EQ(study->entries.size(), std::size(kStudyKeys));
    std::set<QKeySequence> programKeys;
    for (const AcceleratorEntry& entry : program->entries)
        programKeys.insert(KeySequenceOf(entry));
    for (std::size_t i = 0; i < study->entries.size(); ++i) {
        EXPECT_EQ(KeySequenceOf(study->entries[i]), kStudyKeys[i].keys) << i;
        EXPECT_EQ(study->entries[i].command, kStudyKeys[i].command) << i;
        // A key in both tables would stand for two commands at once, so none of the study keys may
        // be among the program's.
        EXPECT_EQ(programKeys.count(KeySequenceOf(study->entries[i])), 0u) << i;
    }
}

TEST_F(StudyTools, WithoutBeingAskedForTheMenuIsTheProgramsOwnButTheKeysStep)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuTexts(Frame()), (QStringList{"Tintrax:", "Vnos podatkov", "Prikazi trikotnik", "Sencenje", "Izhod",
                                      "&Help:", "&About Tintrax..."}));
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    Frame().OnCommand(ID_SENCENJE);
    // The finished picture and its file are kept before stepping starts; at the end, stepping must
    // arrive at the same picture and leave the file untouched.
    const QImage shaded = Picture().copy();
    const std::string spanFile = ReadFileText("koncni.out");

    // F9 starts from a blank window even though the shaded triangle was just on it.
    PressKeys(QKeySequence(Qt::Key_F9));
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
    ASSERT_NE(View().Steps(), nullptr);
    for (int i = 0; i < 3; ++i)
        PressKeys(QKeySequence(Qt::Key_F10));
    // Rows 101, 102 and 103 hold 3, 5 and 7 pixels.
    EXPECT_EQ(View().Steps()->Painted(), 15);
    // The stepper's own count and the pixels really visible must agree: 3 + 5 + 7 = 15.
    EXPECT_EQ(CountNonWhitePixels(Picture()), 15);
    // Row 104 lists its two ends first: 296, then 304.
    PressKeys(QKeySequence(Qt::Key_F11));
    PressKeys(QKeySequence(Qt::Key_F11));
    EXPECT_EQ(CountNonWhitePixels(Picture()), 17);
    EXPECT_TRUE(View().Panel()->Lines().value(3).startsWith("Pixel: koncni.out line 17: x 304, y 104, intensity "))
        << View().Panel()->Lines().value(3).toStdString();
    // Row 104 is only begun, so one step back removes just its two pixels, from 17 to 15; row 103
    // stays whole.
    PressKeys(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    EXPECT_EQ(CountNonWhitePixels(Picture()), 15);
    // Running to the end also ends the stepping, which is why Steps() is null again below.
    PressKeys(QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Picture(), shaded);
    EXPECT_EQ(ReadFileText("koncni.out"), spanFile);
    EXPECT_EQ(View().Steps(), nullptr);
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(StudyTools, AskedForTheMenuKorakiComesAfterTintraxWithEveryCommandAndItsKey)
{
    // Must come before Start(), which builds the window with its menu.
    App().StartWithStudyTools();
    ASSERT_TRUE(Start());
    // What follows the tab is the key shown beside the item. "Mapa studenta..." has none, in line
    // with the seven entries of the key table.
    EXPECT_EQ(MenuTexts(Frame()),
        (QStringList{"Tintrax:", "Vnos podatkov", "Prikazi trikotnik", "Sencenje", "Izhod", "Koraki:",
            "Sencenje po korakih\tF9", "Naslednja vrstica\tF10", "Vrstica nazaj\tShift+F10", "Naslednja tocka\tF11",
            "Do konca\tF5", "Ustavi korake\tShift+F5", "Do prve razlike\tF8", "Mapa studenta...", "&Help:",
            "&About Tintrax..."}));
    // The menu's first item starts the stepping as F9 does.
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    QMenu* koraki = static_cast<QMainWindow*>(Frame().GetSafeHwnd())->menuBar()->actions().value(1)->menu();
    ASSERT_NE(koraki, nullptr);
    // Stepping starts here straight after the outline; unlike the test above, Sencenje has not
    // been run first.
    koraki->actions().value(0)->trigger();
    ASSERT_NE(View().Steps(), nullptr);
    EXPECT_EQ(CountNonWhitePixels(Picture()), 0);
    // The second item is F10's command: one row, the 3 pixels of row 101.
    koraki->actions().value(1)->trigger();
    EXPECT_EQ(CountNonWhitePixels(Picture()), 3);
}

TEST_F(StudyTools, AStudentsFolderIsNamedInTheCaptionWithItsVerdictAfterSencenje)
{
    // A folder handed in with nothing but the three outline files: its
    // koncni.out is missing, so it differs.
    App().StartWithStudentFolder("naloga");
    // The folder does not exist yet. Starting only takes its name, and the caption shows no
    // verdict until Sencenje has run.
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuTexts(Frame()).value(5), "Koraki:");
    EXPECT_EQ(Caption(), "Untitled - Tintrax - student naloga");
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    std::filesystem::create_directory("naloga");
    // These files are written by Prikazi trikotnik, so they can be copied only after it; copy_file
    // throws if one is absent.
    for (const char* name : {"Tintrax.out", "int1.out", "test.out"})
        std::filesystem::copy_file(name, std::filesystem::path("naloga") / name);
    Frame().OnCommand(ID_SENCENJE);
    EXPECT_EQ(Caption(), "Untitled - Tintrax - student naloga: differs");
    // Every pixel of the reference is missing from the student's picture.
    const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
    const QRgb missing = qRgb(204, 121, 167);
    int missingPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            missingPixels += picture.pixel(x, y) == missing ? 1 : 0;
    // 22,499 is 150 times 150 less 1, the sum of rows of 3, 5, 7 and so on up to 299 pixels.
    EXPECT_EQ(missingPixels, 22'499);
    // A new document keeps the folder in the caption.
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Caption(), "Untitled - Tintrax - student naloga: differs");
}

TEST_F(StudyTools, MapaStudentaAsksForTheFolderAndCancellingKeepsTheOneOpen)
{
    App().StartWithStudyTools();
    ASSERT_TRUE(Start());
    std::filesystem::create_directories("razred/naloga");
    // An absolute path, because it is typed into the dialog and then expected back unchanged from
    // Folder() and in the caption.
    const QString folder = QString::fromStdString((std::filesystem::current_path() / "razred" / "naloga").string());
    FileDialogSeen seen;
    AnswerNextFileDialog(folder, &seen);
    ASSERT_TRUE(Frame().OnCommand(ID_MAPA_STUDENTA));
    EXPECT_EQ(seen.title, "Mapa studenta");
    ASSERT_NE(View().Student(), nullptr);
    EXPECT_EQ(View().Student()->Folder(), folder.toStdString());
    // No verdict follows the name, since nothing has been shaded and compared yet.
    EXPECT_EQ(Caption(), "Untitled - Tintrax - student " + folder);

    // The empty path cancels the dialog; the folder chosen before must stay, and no message may
    // appear.
    AnswerNextFileDialog("");
    Frame().OnCommand(ID_MAPA_STUDENTA);
    EXPECT_EQ(View().Student()->Folder(), folder.toStdString());
    EXPECT_TRUE(m_driver.Messages().empty());
}

}  // namespace
