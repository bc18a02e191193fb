#include "core/literal/LiteralStages.h"
#include "core/stages/Commands.h"
#include "core/stages/SpanLayout.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace core;

namespace {

// What one run of both commands leaves in the stage files.
struct StageFiles {
    std::string outline;
    std::string intensities;
    std::string ordering;
    std::string spans;
};

// Runs the two commands into real files.
StageFiles RunPipeline()
{
    RunBothCommands();
    return {ReadFileText("Tintrax.out"), ReadFileText("int1.out"), ReadFileText("test.out"),
        ReadFileText("koncni.out")};
}

// The plain fprintf writers over the tables the pipeline left. The ordering
// file is left out: its plain form belongs to the ordering's own tests.
void ExpectLiteralWritersAgree(const StageFiles& fast)
{
    ASSERT_TRUE(WriteIntensityFileLiteral());
    EXPECT_EQ(fast.intensities, ReadFileText("int1.out"));
    ASSERT_TRUE(WriteSpanFileLiteral());
    EXPECT_EQ(fast.spans, ReadFileText("koncni.out"));
}

using Pipeline = StageTest;

TEST_F(Pipeline, DefaultSceneThroughEveryStage)
{
    StoreBuiltInInput();
    std::string outlineFile;
    CommandOutput output;
    output.outlineTraced = [&outlineFile] {
        ASSERT_EQ(g_outlineCount, 303);
        outlineFile = ReadFileText("Tintrax.out");
        ASSERT_TRUE(WriteOutlineFileLiteral());
        EXPECT_EQ(outlineFile, ReadFileText("Tintrax.out"));
    };
    const CommandOutcome shown = ShowTriangle(output);
    ASSERT_EQ(shown.refusal, std::nullopt);
    ASSERT_TRUE(shown.fileErrors.empty());
    ASSERT_EQ(g_outlineCount, 300);
    EXPECT_EQ(SpanEntriesNeeded(g_outline, g_outlineCount), 22'499);
    const CommandOutcome shaded = ShadeTriangle(output);
    ASSERT_EQ(shaded.refusal, std::nullopt);
    ASSERT_TRUE(shaded.fileErrors.empty());

    EXPECT_EQ(g_spanCount, 22'499);
    const std::string spans = ReadFileText("koncni.out");
    const std::string firstLines = " \t 1 \t 299 \t  101 \t 0.302057   \n"
                                   " \t 2 \t 301 \t  101 \t 0.297337   \n"
                                   " \t 3 \t 300 \t  101 \t 0.299697   \n";
    EXPECT_EQ(spans.substr(0, firstLines.size()), firstLines);
    // Row 100 + t holds 2t + 1 entries; the last row shaded is 249.
    EXPECT_EQ(g_spans[22'499].y, 249);
    EXPECT_EQ(g_spans[22'499 - 298].y, 249);
    EXPECT_EQ(g_spans[22'499 - 299].y, 248);

    ExpectLiteralWritersAgree({outlineFile, ReadFileText("int1.out"), ReadFileText("test.out"), spans});
}

TEST_F(Pipeline, SceneWithNaNIntensitiesWritesTheSameBytesAsPrintf)
{
    // Vertices 2 and 3 share the top row: edge 2 is horizontal, and its
    // point is paired with the first point of the next row.
    g_vertex = {Vec3{}, Vec3{200, 250, 0}, Vec3{100, 100, 0}, Vec3{300, 100, 0}};
    g_light = {130, 270, 75};

    const StageFiles fast = RunPipeline();

    ASSERT_GT(g_spanCount, 0);
    EXPECT_TRUE(std::isnan(g_spans[1].intensity));
    EXPECT_NE(fast.spans.find("nan   \n"), std::string::npos);
    ExpectLiteralWritersAgree(fast);
}

TEST_F(Pipeline, DegenerateSceneLeavesNoSpans)
{
    // All vertices at the origin, as before any input.
    const StageFiles fast = RunPipeline();

    EXPECT_EQ(fast.outline, "0, 0 \n0, 0 \n0, 0 \n");
    EXPECT_EQ(g_outlineCount, 1);
    EXPECT_EQ(g_spanCount, 0);
    EXPECT_EQ(fast.spans, "");
    ExpectLiteralWritersAgree(fast);
}

TEST_F(Pipeline, FilesKeepTheDecimalPointUnderACommaLocale)
{
    const char* commaLocales[] = {"sl_SI.UTF-8", "sl_SI.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma is installed";

    StoreBuiltInInput();
    const StageFiles fast = RunPipeline();
    std::setlocale(LC_ALL, "C");

    EXPECT_NE(fast.intensities.find("0.297804"), std::string::npos) << chosen;
    ExpectLiteralWritersAgree(fast);
}

}  // namespace
