// The human report of one folder's comparison: a paragraph per stage file,
// then the one-line summary a grading script can keep, always last. Every
// line reference is also given as "FILE:LINE:", the form editors and
// terminals jump to, with the line number in the student's file.
#pragma once

#include "grading/ReferenceComparison.h"

#include <ostream>
#include <string>

namespace reports {

// The report: one paragraph per file, then the one-line summary that a
// grading script can keep, always last.
void WriteComparisonReport(std::ostream& out, const grading::ReferenceComparison& comparison);
// The paragraphs alone.
void WriteFileParagraphs(std::ostream& out, const grading::ReferenceComparison& comparison);

// "Summary: 3 of 4 stage files agree; test.out: 2 lines differ"
std::string ComparisonSummary(const grading::ReferenceComparison& comparison);

}  // namespace reports
