// Before a course mode writes anything: no output may be one of the files
// the run reads (the scene file, the roster, a student's file), lie inside
// a folder being graded or drawn, or be another output. Files are compared
// by device and inode as well as by name, so that a link, a second name or
// a bind mount of a student's folder is no way round the rule.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace modes {

// An output and the option that names it ("--csv").
struct NamedOutput {
    std::string option;
    std::string path;  // empty: not asked for; "-": standard output, never a clash
};

// An input the run reads and what it is, for the message ("the scene file").
struct NamedInput {
    std::string what;
    std::string path;
};

struct RunFiles {
    std::vector<NamedOutput> outputs;
    std::vector<NamedInput> inputs;
    std::vector<std::string> folders;  // the folders graded or drawn, nothing inside which is written
    std::string mode;                  // "--compare", for the message
};

// Why the run is refused, as a sentence; nothing when every output is a
// file of its own outside the folders.
std::optional<std::string> OutputClash(const RunFiles& files);

}  // namespace modes
