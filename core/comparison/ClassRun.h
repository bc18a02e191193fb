// Grading a class: every folder scanned for its accidents, the reference
// formed once for the scene in g_vertex and g_light, and each folder's files
// compared with it. A folder that cannot be read is a record of its own,
// never a reason to stop.
#pragma once

#include "core/comparison/ClassGrade.h"

#include <ostream>
#include <string>
#include <vector>

ClassGrade GradeClass(const std::vector<std::string>& folders, const GradingSetting& setting);

// The human report: the header line naming the scene and the tolerance,
// each folder's paragraphs in the order given, then (for more than one
// folder) the class table, and the one-line summary last.
void WriteClassReport(std::ostream& out, const ClassGrade& grade);

// The report's header line: "Compared with the built-in triangle,
// tolerance 0".
std::string ComparedWithText(const GradingSetting& setting);
