#include "cli/SceneFields.h"
#include "cli/SceneFile.h"
#include "core/stages/BuiltInScene.h"
#include "tests/support/FileText.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace cli;

namespace {

// Why a scene was refused; empty when it was read.
std::string ReasonOf(const core::Result<InputRecord>& read)
{
    return read.Failed() ? read.Why() : std::string();
}

// Every scene written reads back exactly, also where 15 significant digits
// would round: near the largest double, a third, the smallest normal value.
TEST(SceneFile, WhatIsWrittenReadsBackExactly)
{
    const TemporaryWorkingDirectory directory;
    const double values[] = {300.0, 0.1, 1.0 / 3.0, DBL_MAX, -DBL_MAX, DBL_MIN, 123456789.123456789, 0.0, 1e-300};
    for (const double value : values) {
        InputRecord scene = kBuiltInInput;
        for (std::size_t field = 0; field < kColourField; ++field)
            for (double InputRecord::*member : kSceneFields[field].members)
                scene.*member = value;
        scene.green = std::nextafter(100.0, 0.0);
        ASSERT_TRUE(WriteSceneFile("s.scene", scene).Ok());
        const core::Result<InputRecord> read = ReadSceneFile("s.scene");
        ASSERT_TRUE(read.Ok()) << value << ": " << ReasonOf(read);
        for (const SceneField& field : kSceneFields)
            for (double InputRecord::*member : field.members)
                EXPECT_EQ(read.Value().*member, scene.*member) << field.key << " for " << value;
    }
}

TEST(SceneFile, TheBuiltInSceneIsWrittenAsBefore)
{
    EXPECT_NE(SceneFileText(kBuiltInInput).find("vertex1 300 100 0\nvertex2 150 250 0\nvertex3 450 250 0\n"
                                                "light   130 270 75\ncolour  100 100 100\n"),
        std::string::npos);
}

// The path in "FILE:LINE:" and "FILE: cannot be read" is escaped like any
// value: a file name can hold a terminal's control sequence.
TEST(SceneFile, ThePathInAMessageIsEscaped)
{
    const TemporaryWorkingDirectory directory;
    const std::string path = "x\x1b]0;X\a\xe2\x80\xae.scene";
    WriteText(path, "vertex9 1 2 3\n");
    const core::Result<InputRecord> unknownKey = ReadSceneFile(path);
    EXPECT_TRUE(unknownKey.Failed());
    const std::string error = ReasonOf(unknownKey);
    EXPECT_EQ(error.rfind("x\\x1b]0;X\\x07\\u202e.scene:1: unknown key \"vertex9\"", 0), 0u) << error;
    const core::Result<InputRecord> missing = ReadSceneFile("none\x9b.scene");
    EXPECT_TRUE(missing.Failed());
    EXPECT_EQ(ReasonOf(missing), "none\\x9b.scene: cannot be read: No such file or directory.");
}

TEST(SceneFile, AByteOrderMarkIsShownInTheUnknownKey)
{
    const TemporaryWorkingDirectory directory;
    WriteText("bom.scene", "\xef\xbb\xbfvertex1 300 100 0\n");
    const core::Result<InputRecord> read = ReadSceneFile("bom.scene");
    EXPECT_TRUE(read.Failed());
    const std::string error = ReasonOf(read);
    EXPECT_NE(error.find("unknown key \"\\ufeffvertex1\""), std::string::npos) << error;
}

}  // namespace
