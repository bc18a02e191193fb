// The class page and a student's page opened in a real browser, headless
// Chromium, as a teacher opens them: the page parses into a row per
// student with the failing students first, their colours are on the first
// screen at 1280 x 800, and a student's page holds one card. Skipped, with
// the reason, where Chromium is not installed (scripts/setup.sh installs it
// with the test packages).
#include "tests/support/DecodedPng.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kDiffersCell = 0xFFE69F00u;  // the legend's orange
constexpr std::uint32_t kFormatCell = 0xFFF0E442u;   // the legend's yellow

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ClassPageInBrowser : public testing::Test {
protected:
    void SetUp() override
    {
        m_chromium = QStandardPaths::findExecutable("chromium");
        if (m_chromium.isEmpty())
            GTEST_SKIP() << "chromium is not installed (scripts/setup.sh installs it with the test packages)";
    }

    // What Chromium writes to standard output when it opens `page` with
    // the arguments `what`, in a profile of the test's own.
    std::string Open(const QStringList& what, const fs::path& page) const
    {
        QProcess chromium;
        chromium.setWorkingDirectory(QString::fromStdString(TestDirectory().string()));
        chromium.start(m_chromium,
            QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--window-size=1280,800",
                "--user-data-dir=" + QString::fromStdString((TestDirectory() / "profile").string())}
                + what + QStringList{QString::fromStdString("file://" + page.string())});
        EXPECT_TRUE(chromium.waitForFinished(60000));
        return chromium.readAllStandardOutput().toStdString();
    }

    QString m_chromium;
};

TEST_F(ClassPageInBrowser, ShowsTheFailingStudentsFirstOnTheFirstScreen)
{
    const ProgramRun render
        = RunProgram({"--render", "--size", "640x400", "--output-dir", "reference"}, TestDirectory());
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    QStringList arguments{"--compare"};
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "student" + std::to_string(i);
        fs::copy(TestDirectory() / "reference", TestDirectory() / name);
        arguments << QString::fromStdString(name);
    }
    // The last two given: one whose lines end in "\r\n", one missing a line.
    fs::copy(TestDirectory() / "reference", TestDirectory() / "crlf");
    std::string crlf;
    for (const char c : ReadFileText(TestDirectory() / "crlf" / "int1.out"))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteText(TestDirectory() / "crlf" / "int1.out", crlf);
    fs::copy(TestDirectory() / "reference", TestDirectory() / "short");
    const std::string outline = ReadFileText(TestDirectory() / "short" / "Tintrax.out");
    WriteText(TestDirectory() / "short" / "Tintrax.out", outline.substr(outline.find('\n') + 1));
    arguments << "crlf" << "short" << "--size" << "640x400" << "--report" << "class.html" << "--feedback-dir" << "pages";
    const ProgramRun run = RunProgram(arguments, TestDirectory());
    ASSERT_EQ(run.status, 4) << run.err.toStdString();

    const std::string dom = Open({"--dump-dom"}, TestDirectory() / "class.html");
    EXPECT_EQ(Occurrences(dom, "<td class=\"student\">"), 42u) << dom.substr(0, 2000);
    const std::size_t first = dom.find("<td class=\"student\">");
    ASSERT_NE(first, std::string::npos);
    // The student missing a line, given last, has the first row.
    EXPECT_LT(dom.find(">short</a>", first), dom.find("</tr>", first));
    EXPECT_EQ(dom.find("<script"), std::string::npos);

    Open({"--screenshot=" + QString::fromStdString((TestDirectory() / "first.png").string())},
        TestDirectory() / "class.html");
    const std::string bytes = ReadFileText(TestDirectory() / "first.png");
    const std::optional<DecodedPng> screen = DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->width, 1280);
    EXPECT_EQ(screen->height, 800);
    EXPECT_GT(std::count(screen->pixels.begin(), screen->pixels.end(), kDiffersCell), 100);
    EXPECT_GT(std::count(screen->pixels.begin(), screen->pixels.end(), kFormatCell), 100);

    const std::string own = Open({"--dump-dom"}, TestDirectory() / "pages" / "short.html");
    EXPECT_EQ(Occurrences(own, "<section class=\"folder"), 1u);
    EXPECT_EQ(own.find("student1"), std::string::npos);
    EXPECT_EQ(own.find("crlf"), std::string::npos);
}

}  // namespace
