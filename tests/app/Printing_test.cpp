// Printing: Ctrl+P opens the print dialog and prints one blank page, since
// the view keeps no picture; print setup and print preview are answered
// though no key or menu item sends them.
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include "res/resource.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Pages are the objects of type /Page; the page tree is /Pages.
int PageCount(const std::string& pdf)
{
    // "/Type /Page" is also the beginning of "/Type /Pages", so each match is compared again with
    // one more character and skipped if that is an "s". A file with one page tree and one page
    // gives two matches and a count of 1.
    const std::string page = "/Type /Page";
    int count = 0;
    for (std::size_t at = pdf.find(page); at != std::string::npos; at = pdf.find(page, at + 1))
        if (pdf.compare(at, page.size() + 1, page + "s") != 0)
            ++count;
    return count;
}

// A page with anything on it holds an image or a font; a blank one neither.
bool HasNothingDrawn(const std::string& pdf)
{
    return pdf.find("/Subtype /Image") == std::string::npos && pdf.find("/BaseFont") == std::string::npos;
}

class Printing : public ShellTest {
protected:
    void SetUp() override
    {
        // Start() comes first and the printer is redirected afterwards, in time for the print
        // commands the tests send. Each job then goes to m_pdf, and a missing file means that
        // nothing was printed.
        ASSERT_TRUE(Start());
        App().GetPrinter().setOutputFormat(QPrinter::PdfFormat);
        App().GetPrinter().setOutputFileName(QString::fromStdString(m_pdf.string()));
    }

    // This initializer runs before SetUp(), which already uses the path.
    fs::path m_pdf = TestDirectory() / "printed.pdf";
};

TEST_F(Printing, CtrlPAsksWithThePrintDialogThenPrintsOneBlankPageEvenAfterDrawing)
{
    // The triangle is drawn and shaded first, so that the blank page below says something about
    // printing and not about an empty window.
    StoreBuiltInInput();
    Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    Frame().OnCommand(ID_SENCENJE);
    bool asked = false;
    m_driver.WhenDialogOpens([&asked](QDialog& dialog) {
        // The flag stays false both when no dialog opens and when a dialog of another kind does.
        // Accepting it is what lets the job run.
        asked = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
        dialog.accept();
    });
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_P));

    EXPECT_TRUE(asked);
    const std::string pdf = ReadFileText(m_pdf);
    ASSERT_TRUE(pdf.starts_with("%PDF"));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(HasNothingDrawn(pdf));
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(Printing, CancellingThePrintDialogPrintsNothing)
{
    m_driver.WhenDialogOpens([](QDialog& dialog) { dialog.reject(); });
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_FALSE(fs::exists(m_pdf));
}

TEST_F(Printing, PrintSetupAndPreviewAreAnsweredThoughNoKeyOrMenuItemSendsThem)
{
    EXPECT_TRUE(Frame().OnCmdMsg(ID_FILE_PRINT_SETUP, CmdMode::Probe));
    EXPECT_TRUE(Frame().OnCmdMsg(ID_FILE_PRINT_PREVIEW, CmdMode::Probe));

    bool pageSetup = false;
    m_driver.WhenDialogOpens([&pageSetup](QDialog& dialog) {
        pageSetup = qobject_cast<QPageSetupDialog*>(&dialog) != nullptr;
        // Rejecting closes the dialog, which otherwise would keep the command from returning.
        dialog.reject();
    });
    Frame().OnCommand(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(pageSetup);
    EXPECT_FALSE(fs::exists(m_pdf));
}

TEST_F(Printing, PreviewStartsWithThePageCountOfTheSettingsAndKeepsTheOneChosen)
{
    App().m_nNumPreviewPages = 2;
    // The start value is a mode the test does not expect, so a preview that never opens fails the
    // check below.
    QPrintPreviewWidget::ViewMode shown = QPrintPreviewWidget::AllPagesView;
    m_driver.WhenDialogOpens([&shown](QDialog& dialog) {
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        shown = pages->viewMode();
        // The mode is changed from two facing pages to a single one before the dialog is rejected.
        // The setting must then go from 2 to 1, so the choice is kept even though the dialog was
        // not accepted.
        pages->setSinglePageViewMode();
        dialog.reject();
    });
    Frame().OnCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(shown, QPrintPreviewWidget::FacingPagesView);
    EXPECT_EQ(App().m_nNumPreviewPages, 1);
    EXPECT_FALSE(fs::exists(m_pdf));
}

}  // namespace
