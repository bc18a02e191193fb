// The one table of the program's modes without a window, a row per mode:
// the option that selects it, the options of its own, and its help. The
// option reader, the out-of-place check, the help texts and the completion
// test all read it; the dispatch (cmd/main.cpp) pairs each row with the
// function that runs it. A new mode is a new row here.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace cli {

// What the command line asks for, by the option that selects it.
enum class ProgramMode { Window, Render, Compare, WriteScene, Draw };

// The option that selects each mode without a window.
inline constexpr std::string_view kRenderOption = "--render";
inline constexpr std::string_view kCompareOption = "--compare";
inline constexpr std::string_view kWriteSceneOption = "--write-scene";
inline constexpr std::string_view kDrawOption = "--draw";

// The scene file, which the window and every mode take, the window's
// start from the desktop (launch/DesktopStart.h) and its study tools, with
// a student's folder or without (launch/StudyStart.h).
inline constexpr std::string_view kSceneOption = "--scene";
inline constexpr std::string_view kDesktopOption = "--desktop";
inline constexpr std::string_view kStudyOption = "--study";
inline constexpr std::string_view kStudentOption = "--student";

// The scene's own options, which every mode takes besides its own.
inline constexpr std::array<std::string_view, 4> kSceneOptions{"--vertices", "--light", "--colour", kSceneOption};

struct ModeRow {
    ProgramMode mode;
    std::string_view selector;
    // The options the mode takes besides its selector and the scene's.
    std::span<const std::string_view> own;
    // The window's help: the usage line after "tintrax ", and the entry
    // under "Other modes" (its continuation lines already indented).
    std::string_view usage;
    std::string_view summary;
    // The modes' help: the mode's usage and what it does, under "For a
    // course"; empty for --render, whose options that help lists whole.
    std::string_view courseHelp;
};

inline constexpr std::array<std::string_view, 4> kRenderOwn{"--size", "--png", "--outline-png", "--output-dir"};
inline constexpr std::array<std::string_view, 13> kCompareOwn{"--tolerance", "--csv", "--json", "--max",
    "--ignore-format", "--size", "--diff-png", "--diff-outline-png", "--report", "--roster", "--points", "--csv-bom",
    "--feedback-dir"};
inline constexpr std::array<std::string_view, 0> kWriteSceneOwn{};
inline constexpr std::array<std::string_view, 3> kDrawOwn{"--size", "--png", "--outline-png"};

// The modes in the order that decides between them: --render wherever it
// stands before "--", else --compare, else --write-scene, else --draw.
inline constexpr std::array kModeTable{
    ModeRow{ProgramMode::Render, kRenderOption, kRenderOwn, "--render [OPTION]...",
        "shade without a window and write the four stage files\n"
        "                  and a picture",
        ""},
    ModeRow{ProgramMode::Compare, kCompareOption, kCompareOwn,
        "--compare DIR... [--tolerance T] [GRADING-OPTION]... [SCENE-OPTION]...",
        "\n"
        "                  compare the four stage files in each DIR with the\n"
        "                  scene's, line by line; writes nothing into them",
        "tintrax --compare DIR... [--tolerance T] [--csv FILE] [--json FILE]\n"
        "          [--max N] [--ignore-format] [--scene FILE] [--vertices ...]\n"
        "          [--light ...] [--colour ...] [--size WxH] [--diff-png FILE]\n"
        "          [--diff-outline-png FILE] [--report FILE] [--roster FILE]\n"
        "          [--points A,B,C,D] [--csv-bom] [--feedback-dir DIR]\n"
        "                        compare the stage files in each DIR with the scene's\n"
        "                        and write nothing into them (see the manual page).\n"
        "                        --roster names the students who should have handed\n"
        "                        in (a CSV, the folder's name first); --points weighs\n"
        "                        each agreeing file in the gradebook's score;\n"
        "                        --csv-bom starts the CSV with a byte-order mark for\n"
        "                        Excel. An output that is an input, another output\n"
        "                        or inside a folder being graded is refused.\n"
        "                        --size WxH gives the client area of the pictures:\n"
        "                        --diff-png and --diff-outline-png (one folder) show\n"
        "                        where koncni.out's (Tintrax.out's) pixels differ,\n"
        "                        over the dimmed reference: sky blue right, orange a\n"
        "                        wrong pen, reddish purple missing, black extra;\n"
        "                        --report writes one HTML page for all the folders,\n"
        "                        --feedback-dir DIR a page and a text file for each\n"
        "                        student, named after the folder"},
    ModeRow{ProgramMode::WriteScene, kWriteSceneOption, kWriteSceneOwn, "--write-scene FILE [SCENE-OPTION]...",
        "\n"
        "                  write the scene given by the scene options as a scene file",
        "tintrax --write-scene FILE [--scene FILE] [--vertices ...] [--light ...]\n"
        "          [--colour ...]\n"
        "                        write the scene as a scene file (replaced whole)"},
    ModeRow{ProgramMode::Draw, kDrawOption, kDrawOwn,
        "--draw DIR [--png FILE] [--outline-png FILE] [SCENE-OPTION]...",
        "paint DIR's koncni.out as the program paints its picture",
        "tintrax --draw DIR [--size WxH] [--png FILE] [--outline-png FILE]\n"
        "          [--scene FILE] [--vertices ...] [--light ...] [--colour ...]\n"
        "                        paint DIR's koncni.out (and Tintrax.out) as the\n"
        "                        program paints its own picture"},
};

// The row of `mode`, one of the modes without a window.
const ModeRow& ModeRowOf(ProgramMode mode);

// Whether the mode of `row` takes `option`: its selector, one of its own or
// one of the scene's.
bool ModeTakes(const ModeRow& row, std::string_view option);

// The selectors of the modes taking `option`, in the table's order
// ("--outline-png": --render and --draw).
std::vector<std::string_view> ModesTaking(std::string_view option);

}  // namespace cli
