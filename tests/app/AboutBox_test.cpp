// The About box from the Help menu: its caption, the icon and its three
// texts as given, and that OK, Enter and Escape each close it and change
// nothing else.
#include "framework/FrameWnd.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct AboutSeen {
    QString caption;
    QStringList texts;
    QSize iconSize;
};

// Every test starts with a running shell. ASSERT_TRUE in SetUp makes a failed start skip the test
// body, which would otherwise use a frame that may not exist.
class AboutBox : public ShellTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Chooses "&About Tintrax..." in the Help menu as a user does.
    void ChooseAbout()
    {
        auto* window = static_cast<QMainWindow*>(Frame().GetSafeHwnd());
        // Index 1 is the second popup of the menu resource, Help, and index 0 below is its single
        // item. value() yields null for a missing index, so a changed menu bar fails the assertion
        // instead of reading out of range.
        QAction* help = window->menuBar()->actions().value(1);
        ASSERT_NE(help, nullptr);
        help->menu()->actions().value(0)->trigger();
    }

    // Opens the box, records what it shows and closes it with `close`.
    AboutSeen OpenAndClose(std::function<void(QDialog&)> close)
    {
        AboutSeen seen;
        // The handler is set before the menu item is chosen, because the box has to be read and
        // closed while ChooseAbout is still running. It fills `seen` by reference, and that local
        // is returned right after the call.
        m_driver.WhenDialogOpens([&seen, close = std::move(close)](QDialog& dialog) {
            seen.caption = dialog.windowTitle();
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                // The icon is a QLabel as well; a label with a pixmap gives its size, and the
                // others give their text.
                if (!label->pixmap().isNull())
                    seen.iconSize = label->pixmap().size();
                else
                    seen.texts.push_back(label->text());
            }
            close(dialog);
        });
        ChooseAbout();
        // No modal widget may be left, which shows that `close` really ended the box.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return seen;
    }
};

TEST_F(AboutBox, ShowsTheIconAndItsTextsAsGiven)
{
    const AboutSeen seen = OpenAndClose([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_EQ(seen.caption, "About Tintrax");
    EXPECT_EQ(seen.texts, (QStringList{"Tintrax-jevo senèenje", "Kora Plivnet", "Vaje DOZ 1998/99"}));
    // The box shows the larger of the icon's two pictures, not the 16 by 16 one.
    EXPECT_EQ(seen.iconSize, QSize(32, 32));
}

// A triangle is drawn first, so that a box which cleared or repainted the view wrongly would show
// up as a changed picture.
TEST_F(AboutBox, ClosesWithOkEnterAndEscapeWithoutAnyOtherEffect)
{
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    // A deep copy, so later painting cannot alter the picture kept for comparison.
    const QImage drawn = Picture().copy();
    const std::pair<const char*, std::function<void(QDialog&)>> closings[] = {
        {"OK", [](QDialog& dialog) { QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Enter", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }},
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto& [name, close] : closings) {
        const AboutSeen seen = OpenAndClose(close);
        EXPECT_EQ(seen.caption, "About Tintrax") << name;
    }
    // Repaints still queued after the last box closes must run before the pictures are compared,
    // or a late change would be missed.
    QApplication::processEvents();
    EXPECT_EQ(Picture(), drawn);
    EXPECT_EQ(Caption(), "Untitled - Tintrax");
    EXPECT_TRUE(m_driver.Messages().empty());
}

}  // namespace
