// What --compare makes besides its report, when asked: the difference
// pictures of one folder (--diff-png, --diff-outline-png), the class
// report of every folder compared (--report) and a page for each student
// (--feedback-dir). The comparison runs as
// before; after each folder's comparison this pairs the folder's pixels
// with the reference's, whose pictures are made once, from the first.
#pragma once

#include "core/comparison/ClassGrade.h"
#include "core/stages/Scene.h"
#include "pictures/ClassReport.h"
#include "pictures/CoursePictures.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct ComparisonPictureRequest {
    InputRecord scene;  // its colour gives the pens
    int width = 0;      // the client area
    int height = 0;
    std::string diffPng;         // empty: not asked for
    std::string diffOutlinePng;  // empty: not asked for
    std::string report;          // empty: not asked for
    std::string feedbackDir;     // empty: not asked for
    std::string comparedWith;    // the scene and the tolerance, as a sentence for the report
    double tolerance = 0.0;      // the comparison's
};

class ComparisonPictures {
public:
    explicit ComparisonPictures(ComparisonPictureRequest request);

    bool Wanted() const;

    // After the folder's comparison has run: saves its difference pictures
    // and keeps its row of the report; `grade` must outlive Finish. What the pictures show goes to
    // `out`, what could not be written to `errors`. False when a picture
    // could not be written.
    bool AddFolder(const FolderGrade& grade, std::ostream& out, std::ostream& errors);

    // Makes the report's rows, spread over the processor's cores, and
    // writes the class report and the students' pages, when asked for.
    // False when one could not be written.
    bool Finish(std::ostream& out, std::ostream& errors);

private:
    bool SameAsReference(const FolderGrade& grade) const;
    FolderReport ReferenceRow() const;
    FolderReport Row(const FolderGrade& grade) const;
    bool RowsWanted() const;
    bool WriteReport(std::ostream& out, std::ostream& errors) const;
    bool SaveDifference(const Raster& picture, const std::string& path, std::ostream& out, std::ostream& errors);

    ComparisonPictureRequest m_request;
    std::optional<ReferencePictures> m_reference;
    FramedReference m_framedReference;
    std::vector<const FolderGrade*> m_pending;  // in the order given
    // The pixel counts, the frame's note and the pictures of a koncni.out
    // that lists the reference's own pixels, made once for every folder
    // whose file agrees.
    std::optional<FolderReport> m_referenceRow;
    ClassReport m_report;
};
