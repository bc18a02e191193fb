/*
 * Checks how whole command lines turn into a scene and a program mode, and what is said when they
 * are refused. Most tests go through Parse, which splits the result into options or an error text;
 * values not given on the line are expected to stay those of kBuiltInInput. The rest call the mode
 * choice, the window's own refusal and the light-facing test directly, the last on altered copies
 * of the built-in triangle.
 */
#include "cli/CourseOptions.h"
#include "cli/LightFacing.h"
#include "cli/ProgramOptions.h"
#include "core/stages/BuiltInScene.h"
#include "core/text/RealText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cli;

namespace {

// The options read, or nothing with `error` set to why they were refused.
std::optional<ProgramOptions> Parse(std::vector<std::string_view> arguments, std::string& error)
{
    const core::Result<ProgramOptions> options = ParseProgramOptions(arguments);
    if (options.Failed()) {
        // Written only on a refusal; after a successful call `error` still holds whatever an
        // earlier call left there.
        error = options.Why();
        return std::nullopt;
    }
    return *options;
}

struct NumberCase {
    const char* text;
    const char* says;  // part of the refusal
};

// A number is read whole or refused with what is wrong with it; nothing is
// cut at 31 characters as the dialog's field cuts it.
TEST(ProgramOptions, ANumberIsReadWholeOrRefusedWithWhy)
{
    // A double reaches down to about 4.9e-324 and up to about 1.8e308, so 1e-400 and 1e400 miss it
    // at opposite ends and get different messages.
    const NumberCase refused[] = {
        {"300.000000000000000000000000000000GARBAGE", "\"GARBAGE\" follows"},
        {"-0", "is a zero written without a leading digit 0"},
        {".0", "is a zero written without a leading digit 0"},
        {"1e-400", "is too close to zero to be held"},
        {"1e400", "is not a finite number"},
        {"nan", "is not a finite number"},
        {"abc", "is not a finite number"},
        {"", "is not a finite number"},
    };
    for (const NumberCase& c : refused) {
        std::string error;
        // The joined string is a temporary that the argument list only views. It lives until the
        // end of this statement, so Parse must be called in the same expression.
        EXPECT_FALSE(Parse({"--light", std::string(c.text) + ",1,1"}, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    const auto forty = Parse({"--light=1234567890123456789012345678901234567890,0,7.5"}, error);
    ASSERT_TRUE(forty.has_value()) << error;
    // Reader and compiler round the same forty digits to one double, so exact equality holds. Cut
    // after 31 digits, the value would be near 1.2e30 instead of 1.2e39.
    EXPECT_EQ(forty->input.lx, 1234567890123456789012345678901234567890.0);
    EXPECT_EQ(forty->input.lz, 7.5);
    EXPECT_EQ(forty->input.x1, kBuiltInInput.x1) << "the vertices keep their built-in values";
}

// Read by its first 31 characters, this colour would pass as 100.
TEST(ProgramOptions, AColourWithTextPastItsThirtyFirstCharacterIsRefused)
{
    std::string error;
    EXPECT_FALSE(Parse({"--colour", "100,100.000000000000000000000000000GARBAGE,0"}, error).has_value());
    EXPECT_NE(error.find("\"GARBAGE\" follows"), std::string::npos) << error;
    // Doubles near 100 lie about 1.4e-14 apart, so this text rounds to the next one above 100 and
    // falls outside the range instead of collapsing to 100.
    EXPECT_FALSE(Parse({"--colour", "100,100.00000000000001,0"}, error).has_value());
    EXPECT_NE(error.find("each percentage must lie between 0 and 100"), std::string::npos) << error;
    std::string tolerance;
    EXPECT_FALSE(Parse({"--compare", "x", "--tolerance", "0.5GARBAGE"}, tolerance).has_value());
    EXPECT_NE(tolerance.find("\"GARBAGE\" follows"), std::string::npos) << tolerance;
}

TEST(ProgramOptions, TheVerticesGoWhereTheSceneFileWouldPutThem)
{
    std::string error;
    // Nine different numbers make a swapped coordinate show, and the colours 0 and 100 show that
    // both limits are allowed.
    const auto options = Parse({"--vertices", "1,2,3,4,5,6,7,8,9", "--colour", "0,50,100"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    const InputRecord& in = options->input;
    EXPECT_EQ((std::vector<double>{in.x1, in.y1, in.z1, in.x2, in.y2, in.z2, in.x3, in.y3, in.z3}),
        (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ((std::vector<double>{in.red, in.green, in.blue}), (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(in.lx, kBuiltInInput.lx);
    EXPECT_EQ(options->given, (std::vector<std::string>{"--vertices", "--colour"}));
}

TEST(ModeOfCommandLine, TakesTheSelectorBeforeTheEndOfOptions)
{
    using Arguments = std::vector<std::string_view>;
    // Coming first on the line does not decide between two selectors: --render is chosen although
    // --compare precedes it.
    EXPECT_EQ(ModeOfCommandLine(Arguments{"--compare", "x", "--render"}), ProgramMode::Render);
    EXPECT_EQ(ModeOfCommandLine(Arguments{"--compare=x"}), ProgramMode::Compare);
    EXPECT_EQ(ModeOfCommandLine(Arguments{"--write-scene", "s"}), ProgramMode::WriteScene);
    EXPECT_EQ(ModeOfCommandLine(Arguments{"--scene", "s", "--", "--render"}), ProgramMode::Window);
}

TEST(WindowOptionRefusal, RefusesLongOptionsTheWindowDoesNotTake)
{
    using Arguments = std::vector<std::string_view>;
    EXPECT_EQ(WindowOptionRefusal(Arguments{"--comapre", "alice"}),
        "unknown option \"--comapre\"; the closest is --compare.");
    EXPECT_NE(WindowOptionRefusal(Arguments{"--png", "x.png"}), std::nullopt);
    EXPECT_EQ(WindowOptionRefusal(Arguments{"--scene=s", "/p", "-Embedding", "--version", "x.txt"}), std::nullopt);
}

// The window's own options are known: given to a mode they are out of
// place, not mistyped ones with a far-fetched closest name.
TEST(ProgramOptions, AWindowOptionInAModeIsOutOfPlaceNotUnknown)
{
    std::string error;
    EXPECT_FALSE(Parse({"--render", "--desktop"}, error).has_value());
    EXPECT_EQ(error, "--desktop has no use with --render; it is given without a mode (tintrax --help).");
    EXPECT_FALSE(Parse({"--compare", "alice", "--version"}, error).has_value());
    EXPECT_EQ(error, "--version has no use with --compare; it is given without a mode (tintrax --help).");
    // After "--" the word --desktop is the value of --write-scene, here a file name.
    EXPECT_TRUE(Parse({"--write-scene", "--", "--desktop"}, error).has_value()) << error;
}

// The built-in triangle runs counter-clockwise on the screen and faces the
// light; listed the other way round, or with the light behind it, it faces
// away.
TEST(FacesAwayFromLight, TellsAClockwiseTriangleFromTheBuiltInOne)
{
    EXPECT_FALSE(FacesAwayFromLight(kBuiltInInput));
    InputRecord clockwise = kBuiltInInput;
    // Swapping x alone exchanges the two corners, as both have y 250 and z 0. From (300,100), the
    // edges (-150,150) and (150,150) give a cross product of -45000; after the swap it is +45000,
    // the opposite winding.
    std::swap(clockwise.x2, clockwise.x3);
    EXPECT_TRUE(FacesAwayFromLight(clockwise));
    InputRecord lightBehind = kBuiltInInput;
    lightBehind.lz = -75.0;
    EXPECT_TRUE(FacesAwayFromLight(lightBehind));
    InputRecord degenerate = kBuiltInInput;
    // With y1 now 250, the corners (0,250), (150,250) and (450,250) lie on one line, so the cross
    // product is zero and neither winding applies.
    degenerate.y1 = degenerate.y2;
    degenerate.x1 = 0.0;
    EXPECT_FALSE(FacesAwayFromLight(degenerate)) << "a triangle without area has no side to face away with";
}

}  // namespace
