// The one table of the four stage files: each file's name, the command
// that writes it, the fields of its lines and what a line stands for, in
// the order the stages write them. The stage file names, the render mode's
// list of files each command wrote, the grading's comparison, its reports
// and the class page read it instead of counting or indexing on their own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace core {

// The two drawing commands of the window's menu.
enum class StageCommand { ShowTriangle, ShadeTriangle };

struct StageFileRow {
    const char* name;
    StageCommand writtenBy;
    // The names of a line's fields, in order; the grading names a
    // differing field by them ("x differs").
    std::array<std::string_view, 4> fields;
    std::size_t fieldCount;
    // What one line stands for.
    std::string_view line;
};

inline constexpr std::array kStageFileTable{
    StageFileRow{"Tintrax.out", StageCommand::ShowTriangle, {"x", "y"}, 2, "an outline point, in tracing order"},
    StageFileRow{"int1.out", StageCommand::ShowTriangle, {"vertex", "x", "y", "intensity"}, 4,
        "a vertex with its intensity"},
    StageFileRow{"test.out", StageCommand::ShowTriangle, {"x", "y", "z", "StRobu"}, 4,
        "an outline point, in scanline order, with its edge"},
    StageFileRow{"koncni.out", StageCommand::ShadeTriangle, {"pixel", "x", "y", "intensity"}, 4,
        "a span pixel with its intensity"},
};

inline constexpr std::size_t kStageFileCount = kStageFileTable.size();

// The count as the reports write it in words ("all four files agree").
inline constexpr std::string_view kStageFileCountWord = "four";
static_assert(kStageFileCount == 4, "kStageFileCountWord says how many stage files there are");

// Where the file named `name` stands in the table.
constexpr std::size_t StageFileIndex(std::string_view name)
{
    return static_cast<std::size_t>(std::find_if(kStageFileTable.begin(), kStageFileTable.end(),
                                        [name](const StageFileRow& row) { return row.name == name; })
        - kStageFileTable.begin());
}

// How many stage files `command` writes.
constexpr std::size_t StageFilesWrittenBy(StageCommand command)
{
    return static_cast<std::size_t>(std::count_if(kStageFileTable.begin(), kStageFileTable.end(),
        [command](const StageFileRow& row) { return row.writtenBy == command; }));
}

// The names of the stage files `command` writes, in the order it writes
// them.
template <StageCommand command>
constexpr std::array<const char*, StageFilesWrittenBy(command)> StageFilesOf()
{
    std::array<const char*, StageFilesWrittenBy(command)> names{};
    std::size_t next = 0;
    for (const StageFileRow& row : kStageFileTable)
        if (row.writtenBy == command)
            names[next++] = row.name;
    return names;
}

}  // namespace core
