// --study and --student DIR taken off the command line before the framework
// reads it: what is left for the framework, what the application is told,
// and a --student without its folder refused.
#include "launch/StudyStart.h"

#include "app/Tintrax.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace launch;

namespace fs = std::filesystem;

namespace {

// One command line and what must come of it. `given` and `left` are the arguments after the
// program name, before and after the call. A row with a `status` expects a refusal, and the test
// compares nothing else in it.
struct StudyCase {
    const char* name;
    std::vector<std::string> given;
    std::vector<std::string> left;
    bool studyTools;
    std::optional<std::string> student;  // relative to the current folder
    std::optional<int> status;
};

const StudyCase kCases[] = {
    {"nothing asked", {"x.txt"}, {"x.txt"}, false, std::nullopt, std::nullopt},
    {"the menu alone", {"--study"}, {}, true, std::nullopt, std::nullopt},
    {"a folder", {"--student", "naloga", "x.txt"}, {"x.txt"}, true, "naloga", std::nullopt},
    {"a folder joined to the option", {"--scene", "a.scene", "--student=razred/naloga"}, {"--scene", "a.scene"}, true,
        "razred/naloga", std::nullopt},
    {"both", {"--study", "--student", "naloga"}, {}, true, "naloga", std::nullopt},
    // After "--" everything is the framework's.
    {"after the end of the options", {"--", "--study"}, {"--", "--study"}, false, std::nullopt, std::nullopt},
    {"a folder missing", {"--student"}, {"--student"}, false, std::nullopt, 2},
};

TEST(StudyStartArguments, StudyAndStudentAreTakenAndTheFolderKeptFromWhereTheProgramStarted)
{
    for (const StudyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // argv will point into these strings, so storage must be complete before the first pointer
        // is taken: a later insertion could move them.
        std::vector<std::string> storage{"tintrax"};
        storage.insert(storage.end(), c.given.begin(), c.given.end());
        std::vector<char*> argv;
        for (std::string& argument : storage)
            argv.push_back(argument.data());
        // The closing null is in argv but not in argc, as main() receives them. For "--study
        // --student naloga" argv has 5 entries and argc is 4; after the call argc must be 1, which
        // makes the range compared with `left` empty.
        argv.push_back(nullptr);
        int argc = static_cast<int>(argv.size()) - 1;
        CTintraxApp app;
        const core::Result<void, int> taken = TakeStudyStart(app, argc, argv.data());
        const std::optional<int> status = taken.Failed() ? std::optional<int>(taken.Why()) : std::nullopt;

        EXPECT_EQ(status, c.status);
        if (status.has_value())
            continue;
        EXPECT_EQ(std::vector<std::string>(argv.begin() + 1, argv.begin() + argc), c.left);
        // The null must have moved down to the new argc, since readers of argv may stop there
        // instead of counting.
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
        EXPECT_EQ(app.StartsWithStudyTools(), c.studyTools);
        // The folder is given relative but expected as a full path, joined to the current folder,
        // so a later change of directory does not alter what it means.
        if (c.student.has_value())
            EXPECT_EQ(app.StartingStudentFolder(), (fs::current_path() / *c.student).string());
        else
            EXPECT_EQ(app.StartingStudentFolder(), std::nullopt);
    }
}

}  // namespace
