// A student's folder in the window, with a student whose span loop stops one
// pixel early on each row: after "Sencenje" the client area is the picture
// `tintrax --compare DIR --diff-png FILE` paints, pixel for pixel, however
// the folder holds its files; the tooltip tells a missing pixel by the
// reference's line; F8 while stepping stops at the first missing pixel.
#include "tests/support/BuiltInInput.h"
#include "tests/support/DecodedPng.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/StageFileText.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"
#include "view/StepPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The span file of a loop that stops one pixel early: each row's last
// interior pixel, the last line of its run, is left out, and the lines
// after it are numbered on. Rows of the built-in triangle hold their two
// ends first, so a row of three or more lines has interior pixels.
std::string OnePixelEarly(const std::vector<SpanLine>& lines, std::vector<SpanLine>& dropped)
{
    std::map<int, int> rowSizes;
    for (const SpanLine& line : lines)
        ++rowSizes[line.y];
    std::map<int, int> seen;
    std::string text;
    int number = 0;
    for (const SpanLine& line : lines) {
        const int size = rowSizes[line.y];
        if (++seen[line.y] == size && size >= 3) {
            dropped.push_back(line);
            continue;
        }
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, " \t %i \t %i \t  %i \t %f   \n", ++number, line.x, line.y, line.intensity);
        text += buffer;
    }
    return text;
}

struct FolderLayout {
    const char* name;
    const char* inside;   // where in the folder the files go
    bool otherCase;       // their names in capitals
};

const FolderLayout kLayouts[] = {
    {"the four files in the folder", "", false},
    {"one folder deeper, in capitals", "izdelek", true},
};

std::string NameAs(const std::string& name, bool otherCase)
{
    std::string written = name;
    if (otherCase)
        for (char& c : written)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return written;
}

class StudentInWindow : public testing::Test {
protected:
    StudentInWindow() { m_window.Resize(kWidth, kHeight); }

    // The reference's files written by the window itself, and a student's
    // folder with the same three and the early-stopping koncni.out.
    void MakeStudentFolder(const FolderLayout& layout)
    {
        StoreInput(kBuiltInInput);
        ASSERT_TRUE(m_window.Send(ID_PRIKAZI_TRIKOTNIK));
        ASSERT_TRUE(m_window.Send(ID_SENCENJE));
        m_reference = ReadSpanFile("koncni.out");
        fs::remove_all("naloga");
        const fs::path inside = fs::path("naloga") / layout.inside;
        fs::create_directories(inside);
        for (const char* name : {"Tintrax.out", "int1.out", "test.out"})
            fs::copy_file(name, inside / NameAs(name, layout.otherCase));
        m_dropped.clear();
        WriteText(inside / NameAs("koncni.out", layout.otherCase), OnePixelEarly(m_reference, m_dropped));
        ASSERT_GT(m_dropped.size(), 100u);
    }

    // What --compare paints for the folder on the same client area.
    std::optional<DecodedPng> ComparePicture()
    {
        fs::remove("diff.png");
        const ProgramRun run = RunProgram({"--compare", "naloga", "--diff-png", "diff.png", "--size",
                                              QString::number(kWidth) + "x" + QString::number(kHeight)},
            fs::current_path());
        // 4: a stage file differs.
        EXPECT_EQ(run.status, 4) << run.err.toStdString();
        const std::string bytes = ReadFileText("diff.png");
        return DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    ViewWindow m_window;
    std::vector<SpanLine> m_reference;
    std::vector<SpanLine> m_dropped;
};

TEST_F(StudentInWindow, AfterSencenjeTheClientAreaIsTheDifferencePictureOfCompare)
{
    for (const FolderLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        MakeStudentFolder(layout);
        const std::optional<DecodedPng> expected = ComparePicture();
        ASSERT_TRUE(expected.has_value());
        ASSERT_EQ(expected->width, kWidth);
        ASSERT_EQ(expected->height, kHeight);

        m_window.View().OpenStudentFolder("naloga");
        ASSERT_TRUE(m_window.Send(ID_SENCENJE));
        const QImage picture = m_window.Picture().convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (picture.pixel(x, y) != expected->At(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
        EXPECT_EQ(wrong, 0);
        // The stage file the window writes is still the reference's own.
        EXPECT_EQ(ReadSpanFile("koncni.out").size(), m_reference.size());
        EXPECT_EQ(m_window.View().Student()->Verdict(), "differs");
    }
}

TEST_F(StudentInWindow, TheTooltipOverAMissingPixelSaysMissingAndNamesTheReferencesLine)
{
    MakeStudentFolder(kLayouts[0]);
    m_window.View().OpenStudentFolder("naloga");
    m_window.Send(ID_SENCENJE);
    const SpanLine& missing = m_dropped.front();
    const std::vector<std::string> facts = m_window.View().Inspector().Facts(missing.x + 1, missing.y + 1);
    const auto has = [&facts](const std::string& start) {
        return std::any_of(facts.begin(), facts.end(), [&start](const std::string& f) { return f.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("koncni.out line " + std::to_string(missing.entry) + ": x " + std::to_string(missing.x)));
    EXPECT_TRUE(has("Student's koncni.out: no line for this pixel"));
    EXPECT_TRUE(has("missing (naloga: differs)"));

    // A pixel the student has right names the student's own line.
    const SpanLine& kept = m_reference.front();
    const std::vector<std::string> right = m_window.View().Inspector().Facts(kept.x + 1, kept.y + 1);
    EXPECT_NE(std::find(right.begin(), right.end(), "right (naloga: differs)"), right.end());
    EXPECT_TRUE(std::any_of(right.begin(), right.end(),
        [](const std::string& f) { return f.rfind("Student's koncni.out line 1: x 299, y 101, intensity 0.302057", 0) == 0; }));
}

TEST_F(StudentInWindow, F8WhileSteppingStopsAtTheFirstMissingPixelThenTheNext)
{
    MakeStudentFolder(kLayouts[0]);
    m_window.View().OpenStudentFolder("naloga");
    ASSERT_TRUE(m_window.Send(ID_SENCENJE_PO_KORAKIH));
    ASSERT_TRUE(m_window.Send(ID_DO_PRVE_RAZLIKE));
    ASSERT_NE(m_window.View().Steps(), nullptr);
    EXPECT_EQ(m_window.View().Steps()->Painted(), m_dropped[0].entry);
    const QStringList lines = m_window.View().Panel()->Lines();
    EXPECT_EQ(lines.value(lines.size() - 1), "Student: no line for this pixel: missing");
    m_window.Send(ID_DO_PRVE_RAZLIKE);
    EXPECT_EQ(m_window.View().Steps()->Painted(), m_dropped[1].entry);
    // F5 ends in the difference picture, as "Sencenje" does.
    m_window.Send(ID_DO_KONCA);
    const QImage stepped = m_window.Picture().copy();
    m_window.Send(ID_SENCENJE);
    EXPECT_EQ(m_window.Picture(), stepped);
}

TEST_F(StudentInWindow, TheComparisonLeavesTheWindowsOwnTablesWhenNewValuesWereNotShown)
{
    MakeStudentFolder(kLayouts[0]);
    // Vertex 1 higher up, confirmed but not shown: "Sencenje" shades the
    // old outline with the new vertex rows, while the comparison traces the
    // new triangle.
    InputRecord values = kBuiltInInput;
    values.y1 = 50;
    StoreInput(values);
    ASSERT_TRUE(m_window.Send(ID_SENCENJE));
    const std::string spanFile = ReadFileText("koncni.out");
    const std::vector<ScanPoint> outline(g_outline.begin(), g_outline.begin() + g_outlineCount);

    m_window.View().OpenStudentFolder("naloga");
    ASSERT_TRUE(m_window.Send(ID_SENCENJE));
    EXPECT_EQ(ReadFileText("koncni.out"), spanFile);
    ASSERT_EQ(g_outlineCount, static_cast<std::int32_t>(outline.size()));
    EXPECT_TRUE(std::equal(outline.begin(), outline.end(), g_outline.begin(),
        [](const ScanPoint& a, const ScanPoint& b) { return a.x == b.x && a.y == b.y && a.edge == b.edge; }));
    ASSERT_TRUE(m_window.Send(ID_SENCENJE_PO_KORAKIH));
    EXPECT_EQ(ReadFileText("koncni.out"), spanFile);
    EXPECT_EQ(m_window.View().Steps()->EntryCount(), static_cast<std::int32_t>(ReadSpanFile("koncni.out").size()));
}

}  // namespace
