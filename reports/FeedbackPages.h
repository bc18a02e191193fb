// A page for each student, to hand back: the student's own card and nothing
// of anyone else's, as a self-contained HTML page, and the same results as
// plain text beside it for a student who reads mail in a terminal. Each
// file is named after the student's folder, made safe to stand in any file
// system and unique within the class, and written whole.
#pragma once

#include "grading/ClassGrade.h"
#include "reports/ClassReport.h"

#include <ostream>
#include <string>
#include <vector>

namespace reports {

// A file name made from each student's name, in the same order: ASCII
// letters, digits, "-", "_" and "." (a Slovenian letter as the same letter
// without its caron or accent), every other run of characters as one "_",
// never starting with "." or "-", at most 60 bytes, "student" for a name
// left empty, and made unique (ignoring case) by "-2", "-3", ...
std::vector<std::string> FeedbackFileNames(const std::vector<std::string>& students);

// The files WriteFeedbackPages writes into `folder` for the students, in
// the same order: each student's page "NAME.html", then its text "NAME.txt".
// The run checks them against its inputs and other outputs before it
// writes anything.
std::vector<std::string> FeedbackFilePaths(const std::string& folder, const std::vector<std::string>& students);

// The row as the student's own page shows it: without what names other
// students, the hint that the same wrong file is in other folders, which is
// for the teacher.
FolderReport OwnResults(const FolderReport& row);

// The plain-text file: who it is for, the verdict and score, and the text
// report of the folder's comparison with its "FILE:LINE:" references,
// without what names other students.
std::string FeedbackText(const std::string& comparedWith, const FolderReport& row, const grading::FolderGrade& grade);

// Writes NAME.html and NAME.txt into `folder` (made when missing) for each
// row, whose grade is `grades[i]`. Says what was written to `out` and what
// could not be to `errors`; false when something could not be written.
bool WriteFeedbackPages(const std::string& folder, const std::string& comparedWith,
    const std::vector<FolderReport>& rows, const std::vector<const grading::FolderGrade*>& grades, std::ostream& out,
    std::ostream& errors);

}  // namespace reports
