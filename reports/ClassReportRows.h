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
// the submission, the diagnoses, the causes and the first differences, and
// the score as the gradebook counts it with `setting`.
FolderReport RowOfGrade(const grading::FolderGrade& grade, const grading::GradingSetting& setting);

// The row of a student on the roster who handed in no folder.
FolderReport UnsubmittedRow(const std::string& student);

// The row's pixel counts.
void AddPixelCounts(FolderReport& report, const pictures::FolderPictures& pictures);

// The row's pictures, each in the frame around the reference's and the
// student's pixels: the reference's, the student's and where they differ,
// and a magnified crop of where most differences are.
void AddPictures(FolderReport& report, const pictures::FolderPictures& pictures,
    const pictures::ReferencePictures& reference, const pictures::FramedReference& framedReference);

}  // namespace reports
