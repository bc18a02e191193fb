// The fixture of the core's tests that run stages: a private working
// directory for the stage files, a clean scene and an empty plot recording.
#pragma once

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
