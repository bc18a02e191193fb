// The class's grades as files a spreadsheet or a grading script reads: one
// record per folder, with fixed fields, plain integers and UTF-8 text. The
// CSV follows RFC 4180 (a field with a comma, a quote or a line end is
// quoted, its quotes doubled; records end in "\r\n"). Bytes of a name that
// are not UTF-8 are written as the four characters "\xNN", and the C1
// controls, the bidirectional formatting characters and the byte-order
// mark as the six characters "\uNNNN" (SpelledOutBeyondAscii), so that
// neither file, shown on a terminal, can steer it.
#pragma once

#include "grading/ClassGrade.h"

#include <string>

namespace reports {

// Columns: folder, verdict, accidents (their words, separated by blanks),
// then for each stage file in the stages' order, NAME being its name:
// "NAME verdict", "NAME differing", "NAME missing", "NAME extra", "NAME
// first line" (0 when every line agrees).
std::string GradebookCsv(const grading::ClassGrade& grade);

// {"scene", "tolerance", "ignore_format", "folders": [{"folder", "verdict",
// "accidents": [{"word", "detail"}], "files": [{"file", "found_as",
// "verdict", "differing", "format_only", "missing", "extra", "first_line",
// "read_in_full", "format": [...], "whole_file", "differences": [{"kind",
// "line", "found_line", "meaning", "what", "expected", "found"}]}]}]}
std::string GradebookJson(const grading::ClassGrade& grade);

}  // namespace reports
