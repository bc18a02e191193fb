// The class page's rows made from the grading: a folder's verdicts, what
// went wrong with its submission and its first differences, and then its
// pixel counts and pictures, each in the frame around the reference's and
// the student's pixels.
#pragma once

#include "grading/ClassGrade.h"
#include "pictures/SubmissionPictures.h"
#include "reports/ClassReport.h"

namespace reports {

// One row of the class report: the folder's verdicts, what went wrong with
// the submission, and the first differences.
FolderReport RowOfGrade(const grading::FolderGrade& grade);

// The row's pixel counts and its three pictures, each in the frame around
// the reference's and the student's pixels.
void AddPictures(FolderReport& report, const pictures::FolderPictures& pictures,
    const pictures::ReferencePictures& reference, const pictures::FramedReference& framedReference);

}  // namespace reports
