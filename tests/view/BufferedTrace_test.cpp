// The trace is buffered: every line still arrives, whole and in order, a
// command's lines are in the file by the time the command returns, and
// they come before what the command reports.
#include "framework/DumpContext.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// What the file holds, read without flushing any dump context first.
std::string FileText(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    return text;
}

std::string PenLines(int count, int pen)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "Pen = " + std::to_string(pen) + "\n";
    return lines;
}

TEST(BufferedTrace, TextsBeyondTheBufferArriveWholeAndInOrder)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
        CDumpContext dump(file);
        dump.SetEnabled(true);
        // Far more than one buffer of short lines, then one text longer
        // than the whole buffer, then a line after it.
        for (int i = 0; i < 20000; ++i) {
            dump << "Pen = " << i << "\n";
            expected += "Pen = " + std::to_string(i) + "\n";
        }
        const std::string longText(100 * 1024, 'x');
        dump << longText.c_str() << -7 << "\n";
        expected += longText + "-7\n";
    }
    EXPECT_EQ(FileText(file), expected);
    std::fclose(file);
}

TEST(BufferedTrace, ANewFileTakesOnlyWhatIsWrittenAfterIt)
{
    std::FILE* first = std::tmpfile();
    std::FILE* second = std::tmpfile();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    {
        CDumpContext dump(first);
        dump.SetEnabled(true);
        dump << "Pen = " << 1 << "\n";
        dump.SetFile(second);
        dump << "Pen = " << 2 << "\n";
    }
    EXPECT_EQ(FileText(first), "Pen = 1\n");
    EXPECT_EQ(FileText(second), "Pen = 2\n");
    std::fclose(first);
    std::fclose(second);
}

// The program's dump context on a file of the test's own, read back without
// flushing it, so only what the program flushed itself is seen.
class ProgramTrace : public testing::Test {
protected:
    ProgramTrace()
        : m_file(std::tmpfile())
    {
        AfxDump().SetFile(m_file);
        AfxDump().SetEnabled(true);
    }

    ~ProgramTrace() override
    {
        AfxDump().SetEnabled(false);
        AfxDump().SetFile(stderr);
        std::fclose(m_file);
    }

    std::FILE* m_file;
};

TEST_F(ProgramTrace, IsInTheFileWhenTheCommandReturns)
{
    ViewWindow window;
    StoreBuiltInInput();
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    EXPECT_EQ(FileText(m_file), PenLines(303, 0));
}

TEST_F(ProgramTrace, ComesBeforeWhatTheCommandReports)
{
    // A directory where the outline file should go makes the command report.
    std::filesystem::create_directory("Tintrax.out");
    ViewWindow window;
    StoreBuiltInInput();
    window.View().SetReportHandler([this](const CommandReport&) { std::fputs("report\n", m_file); });
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    std::filesystem::remove("Tintrax.out");
    EXPECT_EQ(FileText(m_file), PenLines(303, 0) + "report\n");
}

}  // namespace
