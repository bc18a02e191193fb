// Where a student's four stage files are in the folder handed in, and
// what went wrong with the folder itself: a file under another case, the
// files one folder deeper, an archive in their place, an empty folder,
// files besides the four. Nothing is unpacked, followed or changed.
#pragma once

#include "grading/ClassGrade.h"

#include <array>
#include <string>
#include <vector>

namespace grading {

struct SubmissionFiles {
    std::string folder;     // as named
    bool readable = false;  // the folder could be listed
    std::vector<AccidentNote> accidents;
    std::array<std::string, 4> paths;    // where each stage file is read, in the stages' order
    std::array<std::string, 4> foundAs;  // the name inside the folder when not the file's own; empty otherwise
};

SubmissionFiles ScanSubmission(const std::string& folder);

// "DIR/NAME", or NAME alone in the current folder ".".
std::string PathIn(const std::string& folder, const std::string& name);

}  // namespace grading
