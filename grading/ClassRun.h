// Grading a class: every folder scanned for its accidents, the reference
// formed once for the scene in g_vertex and g_light, and each folder's files
// compared with it. A folder that cannot be read is a record of its own,
// never a reason to stop.
#pragma once

#include "grading/ClassGrade.h"

#include <string>
#include <vector>

namespace grading {

ClassGrade GradeClass(const std::vector<std::string>& folders, const GradingSetting& setting);

}  // namespace grading
