// Before a course mode writes anything: no output may be one of the files
// the run reads (the scene file, the roster, a student's file), lie inside
// a folder being graded or drawn, or be another output. Files are compared
// by device and inode as well as by name, so that a link, a second name or
// a bind mount of a student's folder is no way round the rule.
#pragma once

#include "core/Result.h"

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

// Fails with why the run is refused, as a sentence; done when every output
// is a file of its own outside the folders.
core::Result<void> OutputClash(const RunFiles& files);

// Many outputs in one folder of outputs, named by what the run found (a
// page for each student, `option` "--feedback-dir"): fails with why one of
// `paths` would replace an input, a folder or an output of `files`, as a
// sentence; done when none would. The folder itself is checked by
// OutputClash.
core::Result<void> FolderOutputsClash(
    const RunFiles& files, const std::string& option, const std::vector<std::string>& paths);

}  // namespace modes
