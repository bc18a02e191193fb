// What --compare makes besides its report, when asked: the difference
// pictures of one folder (--diff-png, --diff-outline-png), the class
// report of every folder compared (--report) and a page for each student
// (--feedback-dir). The comparison runs as
// before; after each folder's comparison this pairs the folder's pixels
// with the reference's, whose pictures are made once, from the first.
#pragma once

#include "core/stages/Scene.h"
#include "grading/ClassGrade.h"
#include "pictures/SubmissionPictures.h"
#include "reports/ClassReport.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace modes {

// What the rows of the class report may hold at once: a folder's pictures
// take about kPictureBytesPerPixel bytes for each pixel of the client area
// (its pixels paired with the reference's and its two pictures), and no
// more folders are painted side by side than kPictureMemoryBudget holds,
// however many cores there are; one at least.
inline constexpr std::size_t kPictureMemoryBudget = std::size_t{2} << 30;
inline constexpr std::size_t kPictureBytesPerPixel = 16;
std::size_t FoldersPaintedAtOnce(int width, int height);

struct CompareModePictureRequest {
    InputRecord scene;  // its colour gives the pens
    int width = 0;      // the client area
    int height = 0;
    std::string diffPng;         // empty: not asked for
    std::string diffOutlinePng;  // empty: not asked for
    std::string report;          // empty: not asked for
    std::string feedbackDir;     // empty: not asked for
    std::string comparedWith;    // the scene and the tolerance, as a sentence for the report
    double tolerance = 0.0;      // the comparison's
    grading::GradingSetting setting;       // for the score, as the gradebook counts it
    std::vector<std::string> unsubmitted;  // the roster's students with no folder
};

class CompareModePictures {
public:
    explicit CompareModePictures(CompareModePictureRequest request);

    bool Wanted() const;

    // After the folder's comparison has run: saves its difference pictures
    // and keeps its row of the report; `grade` must outlive Finish. What the pictures show goes to
    // `out`, what could not be written to `errors`. False when a picture
    // could not be written.
    bool AddFolder(const grading::FolderGrade& grade, std::ostream& out, std::ostream& errors);

    // Makes the report's rows, spread over the processor's cores, and
    // writes the class report and the students' pages, when asked for.
    // False when one could not be written.
    bool Finish(std::ostream& out, std::ostream& errors);

private:
    bool SameAsReference(const grading::FolderGrade& grade) const;
    reports::FolderReport ReferenceRow() const;
    reports::FolderReport Row(const grading::FolderGrade& grade) const;
    bool RowsWanted() const;
    bool WriteReport(std::ostream& out, std::ostream& errors) const;
    bool SaveDifference(
        const pictures::Raster& picture, const std::string& path, std::ostream& out, std::ostream& errors);

    CompareModePictureRequest m_request;
    std::optional<pictures::ReferencePictures> m_reference;
    pictures::FramedReference m_framedReference;
    std::vector<const grading::FolderGrade*> m_pending;  // in the order given
    // The pixel counts, the frame's note and the pictures of a koncni.out
    // that lists the reference's own pixels, made once for every folder
    // whose file agrees.
    std::optional<reports::FolderReport> m_referenceRow;
    reports::ClassReport m_report;
};

}  // namespace modes
