// The fixture of the core's tests that run stages: a private working
// directory for the stage files, a clean scene and an empty plot recording.
#pragma once

#include "core/stages/Commands.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneReset.h"
#include "tests/core/RecordingPlot.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/FileText.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

// A test that runs in its own working directory with a clean scene and an
// empty plot recording. The scene is cleaned again afterwards, so tests that
// look at the start state pass in any order.
class StageTest : public ::testing::Test {
protected:
    StageTest()
    {
        ResetScene();
        ClearPlottedPoints();
    }

    ~StageTest() override
    {
        ResetScene();
        ClearPlottedPoints();
    }

    TemporaryWorkingDirectory m_directory;
};

// Puts a triangle's corners into g_vertex, for the stages that trace it;
// the z coordinates stay as they are.
inline void SetTriangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    g_vertex[1].x = x1;
    g_vertex[1].y = y1;
    g_vertex[2].x = x2;
    g_vertex[2].y = y2;
    g_vertex[3].x = x3;
    g_vertex[3].y = y3;
}

// "Prikazi trikotnik" then "Sencenje" with the stage files written into the
// current directory; a refusal or a file that could not be written fails
// the test.
inline void RunBothCommands()
{
    const CommandOutcome shown = ShowTriangle(CommandOutput{});
    EXPECT_EQ(shown.refusal, std::nullopt);
    EXPECT_TRUE(shown.fileErrors.empty());
    const CommandOutcome shaded = ShadeTriangle(CommandOutput{});
    EXPECT_EQ(shaded.refusal, std::nullopt);
    EXPECT_TRUE(shaded.fileErrors.empty());
}
