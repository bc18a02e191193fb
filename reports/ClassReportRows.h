// The class page's rows made from the grading: a folder's verdicts, what
// went wrong with its submission and its first differences, and then its
// pixel counts and pictures, each in the frame around the reference's and
// the student's pixels.
#pragma once

#include "grading/ClassGrade.h"
#include "pictures/SubmissionPictures.h"
#include "reports/ClassReport.h"

#include <string>

namespace reports {

// One row of the class report: the folder's verdicts, what went wrong with
// the submission, the causes and the first differences.
FolderReport RowOfGrade(const grading::FolderGrade& grade);

// The row's pixel counts.
void AddPixelCounts(FolderReport& report, const pictures::FolderPictures& pictures);

// The row's pictures, each in the frame around the reference's and the
// student's pixels: the reference's, the student's and where they differ,
// and a magnified crop of where most differences are.
void AddPictures(FolderReport& report, const pictures::FolderPictures& pictures,
    const pictures::ReferencePictures& reference, const pictures::FramedReference& framedReference);

// The folder's own name, without the path it was given with: "alice" for
// "class/alice/".
std::string StudentName(const std::string& folder);

}  // namespace reports
