// The framework's modal dialogs: layout in dialog units, fonts, ending,
// ownership. The About box and the input dialog's template serve as
// fixtures, run by a plain CDialog without data exchange.
#include "framework/Dialog.h"
#include "framework/DialogTemplate.h"
#include "framework/IconResource.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/StandInMainWindow.h"
#include "tests/support/UserActions.h"

#include "framework/AppGlobals.h"
#include "res/resource.h"

#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using Steps = std::function<void(CDialog&, QDialog&)>;

int RunDialog(CDialog& dialog, ModalDriver& driver, const Steps& steps)
{
    driver.WhenDialogOpens([&](QDialog& window) { steps(dialog, window); });
    return dialog.DoModal();
}

class DialogLayoutTest : public testing::TestWithParam<unsigned> {
protected:
    ModalDriver m_driver;
};

// Positions and sizes scale with the font, by one factor across and one
// down: every control sits where its dialog units put it, relative to the
// dialog's own size.
TEST_P(DialogLayoutTest, ControlsSitWhereTheirDialogUnitsSayWithinAPixel)
{
    const DialogTemplate& dialogTemplate = *AfxFindDialogTemplate(GetParam());
    CDialog dialog(GetParam());
    RunDialog(dialog, m_driver, [&](CDialog&, QDialog& window) {
        const double perUnitX = window.width() / double(dialogTemplate.rect.cx);
        const double perUnitY = window.height() / double(dialogTemplate.rect.cy);
        const auto controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(controls.size(), qsizetype(dialogTemplate.controls.size()));
        for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
            const DialogRect& units = dialogTemplate.controls[i].rect;
            const QRect pixels = controls[qsizetype(i)]->geometry();
            SCOPED_TRACE("control " + std::to_string(i));
            EXPECT_NEAR(pixels.x(), units.x * perUnitX, 1.0);
            EXPECT_NEAR(pixels.y(), units.y * perUnitY, 1.0);
            if (dialogTemplate.controls[i].kind == ControlKind::Icon)
                continue;  // shown at the icon's own size
            EXPECT_NEAR(pixels.width(), units.cx * perUnitX, 1.0);
            EXPECT_NEAR(pixels.height(), units.cy * perUnitY, 1.0);
        }
        window.close();
    });
}

// The point of dialog units: the texts were laid out to fit their controls
// in the template's font, and they still do.
TEST_P(DialogLayoutTest, EveryTextFitsItsControl)
{
    CDialog dialog(GetParam());
    RunDialog(dialog, m_driver, [&](CDialog&, QDialog& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
            EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
        }
        window.close();
    });
}

TEST_P(DialogLayoutTest, TheTemplateFontResolvesToAnInstalledLookAlike)
{
    CDialog dialog(GetParam());
    QString family;
    RunDialog(dialog, m_driver, [&](CDialog&, QDialog& window) {
        family = QFontInfo(window.font()).family();
        window.close();
    });
    // "Arial" finds it through the system's font aliases, "MS Sans Serif"
    // through the framework's substitution.
    EXPECT_EQ(family, "Liberation Sans");
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogLayoutTest, testing::Values(IDD_ABOUTBOX, IDD_VNOS));

class DialogTest : public testing::Test {
protected:
    ModalDriver m_driver;
};

TEST_F(DialogTest, TheAboutBoxShowsItsTextsAndEndsWithOkEnterOrEscape)
{
    struct Ending {
        const char* name;
        Steps steps;
        int result;
    };
    const Ending endings[] = {
        {"OK", [](CDialog& dialog, QDialog&) { Click(dialog, IDOK); }, IDOK},
        {"Enter", [](CDialog&, QDialog& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Return); }, IDOK},
        {"Escape", [](CDialog&, QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }, IDCANCEL},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        CDialog about(IDD_ABOUTBOX);
        QString caption;
        QStringList texts;
        const int result = RunDialog(about, m_driver, [&](CDialog& dialog, QDialog& window) {
            caption = window.windowTitle();
            for (const QLabel* label : window.findChildren<QLabel*>())
                texts << label->text();
            EXPECT_EQ(TextOf(dialog, IDC_AUTHOR), "Kora Plivnet");
            ending.steps(dialog, window);
        });
        EXPECT_EQ(result, ending.result);
        EXPECT_EQ(caption, "About Tintrax");
        EXPECT_EQ(texts, (QStringList{"", QString::fromUtf8("Tintrax-jevo senèenje"), "Kora Plivnet", "Vaje DOZ 1998/99"}));
    }
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(DialogTest, AnEmptyCaptionLeavesTheTitleBarBlankNotTheApplicationsName)
{
    CDialog input(IDD_VNOS);
    QString title;
    RunDialog(input, m_driver, [&](CDialog& dialog, QDialog& window) {
        title = window.windowTitle();
        Click(dialog, IDCANCEL);
    });
    // Qt shows the application's name in place of an empty title.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
}

TEST_F(DialogTest, TheIconControlShowsTheIconWhenItExists)
{
    const bool iconExists = !FindIconResource(IDR_MAINFRAME).isNull();
    CDialog about(IDD_ABOUTBOX);
    bool showsPicture = false;
    RunDialog(about, m_driver, [&](CDialog& dialog, QDialog& window) {
        // The icon is the template's first control, and the only one that
        // starts out without text.
        const auto* icon = qobject_cast<QLabel*>(dialog.GetDlgItem(IDC_STATIC));
        showsPicture = icon != nullptr && !icon->pixmap().isNull();
        window.close();
    });
    EXPECT_EQ(showsPicture, iconExists);
}

TEST_F(DialogTest, AnUnknownTemplateShowsNothing)
{
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DialogTest, ADialogBelongsToTheMainWindowAndIsCentredOnIt)
{
    StandInMainWindow mainWindow;
    CDialog dialog(IDD_VNOS);
    QPoint dialogCentre;
    QWidget* owner = nullptr;
    RunDialog(dialog, m_driver, [&](CDialog&, QDialog& window) {
        dialogCentre = window.frameGeometry().center();
        owner = window.parentWidget();
        window.close();
    });
    const QPoint mainCentre = mainWindow.Widget()->frameGeometry().center();
    EXPECT_EQ(owner, mainWindow.Widget());
    EXPECT_LE(std::abs(dialogCentre.x() - mainCentre.x()), 1);
    EXPECT_LE(std::abs(dialogCentre.y() - mainCentre.y()), 1);
}

// Escape and the close box go through OnCancel, so a dialog that does not
// end there stays open.
class DialogThatWillNotCancel : public CDialog {
public:
    DialogThatWillNotCancel()
        : CDialog(IDD_ABOUTBOX)
    {
    }
    int m_cancels = 0;

protected:
    void OnCancel() override { ++m_cancels; }
};

TEST_F(DialogTest, EscapeAndTheCloseBoxAskOnCancel)
{
    DialogThatWillNotCancel dialog;
    bool openAfterEscapeAndClose = false;
    const int result = RunDialog(dialog, m_driver, [&](CDialog& d, QDialog& window) {
        QTest::keyClick(&window, Qt::Key_Escape);
        window.close();
        openAfterEscapeAndClose = window.isVisible();
        Click(d, IDOK);
    });
    EXPECT_TRUE(openAfterEscapeAndClose);
    EXPECT_EQ(dialog.m_cancels, 2);
    EXPECT_EQ(result, IDOK);
}

}  // namespace
