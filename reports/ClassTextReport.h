// The human report of a class: the comparison's header line, each
// folder's paragraphs, the class table and the one-line summary.
#pragma once

#include "grading/ClassGrade.h"

#include <ostream>
#include <string>

namespace reports {

// The human report: the header line naming the scene and the tolerance,
// each folder's paragraphs in the order given, then (for more than one
// folder) the class table, and the one-line summary last.
void WriteClassTextReport(std::ostream& out, const grading::ClassGrade& grade);

// The report's header line: "Compared with the built-in triangle,
// tolerance 0".
std::string ComparedWithText(const grading::GradingSetting& setting);

}  // namespace reports
