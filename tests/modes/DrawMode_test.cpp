// --draw's painting of a folder, without the program around it: what it
// says it painted, what it could not, and the pictures it writes, for a
// folder of the built-in scene's own files and small changes to them.
#include "modes/DrawMode.h"
#include "tests/core/StageTest.h"
#include "tests/support/DecodedPng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace modes;

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the bytes reach the decoder unchanged. A file that does not open gives an
// empty vector, not an error.
std::vector<std::uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One folder and what painting it must say. `change` runs from the parent of "alice", after the
// stage files are written, so its paths start with "alice/". The texts are fragments to be found
// in the output, except that an empty `errorsHold` demands that the error stream stay empty.
struct DrawCase {
    const char* name;
    std::function<void()> change;  // to the folder "alice" and its files
    int width;
    int height;
    bool withOutline;
    bool written;
    std::vector<const char*> outHolds;
    const char* errorsHold;  // empty: nothing on errors
};

// The counts follow from the change made: one appended note turns 22,499 lines into 22,500, and
// that extra line is the one reported as no point.
const DrawCase kDrawCases[] = {
    {"agreeing", [] {}, 800, 600, false, true,
        {"koncni.out: 22,499 lines, 22,499 points painted on 800x600 pixels\n", "Picture written: p.png\n"}, ""},
    {"with the outline", [] {}, 800, 600, true, true,
        {"koncni.out: 22,499 lines", "Tintrax.out: 303 lines, 303 points painted on 800x600 pixels\n",
            "Picture written: o.png\n"},
        ""},
    {"koncni.out missing", [] { fs::remove("alice/koncni.out"); }, 800, 600, false, false, {},
        "alice/koncni.out\" is missing; \"p.png\" was not painted."},
    {"a line that is no point",
        [] {
            std::ofstream("alice/koncni.out", std::ios::app) << "my notes\n";
        },
        800, 600, false, true, {"koncni.out: 22,500 lines", "1 line is no point and not painted; the first is "}, ""},
    {"points outside a small client area", [] {}, 200, 150, false, true,
        {"points lie outside the client area and are not painted", "on 200x150 pixels"}, ""},
};

class DrawModeTest : public StageTest {};

TEST_F(DrawModeTest, PaintsWhatTheFilesDrawAndSaysWhatItCouldNot)
{
    StoreBuiltInInput();
    for (const DrawCase& c : kDrawCases) {
        // The folder is built anew for each case, so that a removed or lengthened koncni.out does
        // not carry over into the next one.
        fs::remove_all("alice");
        fs::create_directory("alice");
        // The commands write their stage files into the current directory, so the test steps into
        // the folder for them and out again before `change` and the painting, which use paths from
        // the parent.
        fs::current_path("alice");
        ResetScene();
        StoreBuiltInInput();
        RunBothCommands();
        fs::current_path("..");
        // Pictures of the case before must go: "koncni.out missing" follows a case that wrote
        // both, and would otherwise find them and fail its check that neither exists.
        fs::remove("p.png");
        fs::remove("o.png");
        c.change();

        // An empty last name asks for no outline picture.
        const DrawRequest request{"alice", kBuiltInInput, c.width, c.height, "p.png", c.withOutline ? "o.png" : ""};
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(DrawFolder(request, out, errors), c.written) << c.name;
        for (const char* holds : c.outHolds)
            EXPECT_NE(out.str().find(holds), std::string::npos) << c.name << ": " << out.str();
        if (*c.errorsHold == '\0')
            EXPECT_EQ(errors.str(), "") << c.name;
        else
            EXPECT_NE(errors.str().find(c.errorsHold), std::string::npos) << c.name << ": " << errors.str();
        for (const char* picture : {"p.png", "o.png"}) {
            // p.png is asked for in every case, o.png only with the outline. A picture that was
            // not asked for, or whose painting was refused, must not exist at all.
            const bool asked = std::string(picture) == "p.png" || c.withOutline;
            if (!asked || !c.written) {
                EXPECT_FALSE(fs::exists(picture)) << c.name << " " << picture;
                continue;
            }
            const std::optional<DecodedPng> png = DecodePng(FileBytes(picture));
            ASSERT_TRUE(png.has_value()) << c.name << " " << picture;
            EXPECT_EQ(png->width, c.width) << c.name;
            EXPECT_EQ(png->height, c.height) << c.name;
        }
    }
}

}  // namespace
