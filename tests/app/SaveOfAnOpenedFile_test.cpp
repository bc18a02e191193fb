// Save and Save As of a document read from a file. The document keeps
// nothing of the file it was opened from, so writing it back would empty the
// file: Save of such a document, unchanged, leaves the file as it is, and
// Save As onto a file that exists asks first.
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ShellFixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);

const char kStageFileText[] = "1  299  101  0\n2  298  102  0\n";

class SaveOfAnOpenedFile : public ShellTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        m_opened = QString::fromStdString((TestDirectory() / "test.out").string());
        std::ofstream(m_opened.toStdString(), std::ios::binary) << kStageFileText;
        AnswerNextFileDialog(m_opened);
        PressKeys(kOpen);
        ASSERT_EQ(Caption(), "test.out - Tintrax");
    }

    QString m_opened;
};

TEST_F(SaveOfAnOpenedFile, SaveLeavesTheFileAsItIs)
{
    PressKeys(kSave);
    PressKeys(kSave);

    EXPECT_EQ(ReadFileText(m_opened.toStdString()), kStageFileText);
    EXPECT_EQ(Caption(), "test.out - Tintrax");
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(SaveOfAnOpenedFile, SaveAsOntoAFileThatExistsAsksAndNoKeepsIt)
{
    const QString other = QString::fromStdString((TestDirectory() / "kept.out").string());
    std::ofstream(other.toStdString(), std::ios::binary) << "kept\n";
    bool stillOpenAfterNo = false;
    m_driver.AnswerQuestionsWith(QMessageBox::No);
    m_driver.WhenDialogOpens([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        auto* name = files != nullptr ? files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, other);
        // The question comes up inside; the driver answers it with No,
        // and the file dialog stays for another name.
        QTest::keyClick(name, Qt::Key_Return);
        stillOpenAfterNo = files->isVisible();
        QTest::keyClick(files, Qt::Key_Escape);
    });
    Frame().OnCommand(ID_FILE_SAVE_AS);

    ASSERT_EQ(m_driver.Messages().size(), 1u);
    EXPECT_TRUE(m_driver.Messages().front().text.contains("Do you want to replace it?"));
    EXPECT_TRUE(stillOpenAfterNo);
    EXPECT_EQ(ReadFileText(other.toStdString()), "kept\n");
    EXPECT_EQ(ReadFileText(m_opened.toStdString()), kStageFileText);
    EXPECT_EQ(Caption(), "test.out - Tintrax");
}

}  // namespace
