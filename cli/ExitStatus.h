// The exit statuses the program ends with, and the one table of what each
// means. The help texts print the table, and a test holds the manual page
// and the README to it, so the four places a user reads a status from
// cannot drift apart.
#pragma once

#include <array>
#include <string_view>

namespace cli {

// Exit statuses of the program's modes.
enum ExitStatus : int {
    kExitDone = 0,
    kExitWriteFailed = 1,      // a stage file, a picture or standard output was not written; the rest was done
    kExitBadCommandLine = 2,   // nothing was done
    kExitRefused = 3,          // the scene needs more work or memory than the program allows or has
    kExitCompareDiffers = 4,   // --compare: a stage file differs from the reference or is missing
    kExitNoDisplay = 1,        // the window: there is no display to open it on
};

// What one status means, in the words the help, the manual page and the
// README use: one sentence, plain text, without its final full stop.
struct ExitStatusRow {
    int status;
    std::string_view meaning;
};

// Every status the program ends with, in order. A status 1 is told before
// a 4: a class whose gradebook could not be written ends with 1 even when
// some folder differs; a refused scene (3) comes before both.
inline constexpr std::array kExitStatusTable{
    ExitStatusRow{kExitDone,
        "everything was done; with --compare, every folder's four stage files agree with the reference (or, with "
        "--ignore-format, differ only in their format)"},
    ExitStatusRow{kExitWriteFailed,
        "the window: FILE could not be opened, or there is no display; otherwise a stage file, a picture, a "
        "gradebook, a report or a scene file could not be written, --draw found no stage file to paint, or "
        "standard output could not be written (also for --help and --version); the rest was done, and this comes "
        "before 4"},
    ExitStatusRow{kExitBadCommandLine,
        "the command line is wrong (an unknown option included), or a scene file cannot be read or is wrong; "
        "nothing was done"},
    ExitStatusRow{kExitRefused,
        "the scene needs more work than the program allows (more outline points or span pixels than its limits) "
        "or more memory than it can have for the span table; nothing more was done once it was refused"},
    ExitStatusRow{kExitCompareDiffers,
        "--compare: a stage file of some folder differs from the reference or is missing, or a folder does not "
        "exist or cannot be read"},
};

}  // namespace cli
