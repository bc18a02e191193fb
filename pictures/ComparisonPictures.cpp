/*
 * Turns finished folder comparisons into the outputs asked for: difference pictures, saved as each
 * folder arrives, and a class report gathered row by row. AddFolder follows each folder's
 * comparison and pairs its pixels with reference pictures that are kept in the object and reused
 * for later folders. Finish comes last, because it writes the rows gathered up to then. Both
 * return false after a failed write and put the reason on the error stream.
 */
#include "pictures/ComparisonPictures.h"

#include "core/files/StageFileNames.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureTarget.h"

ComparisonPictures::ComparisonPictures(ComparisonPictureRequest request)
    : m_request(std::move(request))
{
    // Read from the member, since the parameter has already been moved from in the initializer
    // list.
    m_report.comparedWith = m_request.comparedWith;
}

bool ComparisonPictures::Wanted() const
{
    return !m_request.diffPng.empty() || !m_request.diffOutlinePng.empty() || !m_request.report.empty();
}

bool ComparisonPictures::AddFolder(const std::string& folder, const ReferenceComparison& comparison,
    std::ostream& out, std::ostream& errors)
{
    if (!Wanted())
        return true;
    // A refused scene has no span table to pair with; the report still
    // holds the folder's row, with why.
    if (comparison.refusal.has_value()) {
        FolderReport row;
        row.folder = folder;
        row.notes.push_back(comparison.refusal->message + " No picture was made.");
        m_report.folders.push_back(std::move(row));
        // A refusal is no failed write, so it counts as success here.
        return true;
    }
    // Made at the first folder that was not refused, not in the constructor: the points come from
    // scene tables that the comparison's stages must have filled first.
    if (!m_reference.has_value()) {
        m_reference = MakeReferencePictures(m_request.scene, m_request.width, m_request.height);
        if (!m_request.report.empty())
            m_framedReference = FrameReference(*m_reference);
    }
    const bool withOutline = !m_request.diffOutlinePng.empty();
    const FolderPictures pictures = PictureFolder(folder, *m_reference, withOutline);
    bool written = true;
    // When only the report is asked for, none of these sentences is printed.
    if (!m_request.diffPng.empty() || withOutline) {
        const std::string spanPath = PathInFolder(folder, kSpanFileName);
        out << PairingSentence(kSpanFileName, pictures.spans.counts) << "\n";
        for (const std::string& sentence :
            ReadingSentences(kSpanFileName, spanPath, pictures.spanFile, pictures.student.outside))
            out << sentence << "\n";
    }
    if (!m_request.diffPng.empty())
        written = SaveDifference(pictures.spans.picture, m_request.diffPng, out, errors);
    if (withOutline) {
        out << PairingSentence(kOutlineFileName, pictures.outline->counts) << "\n";
        // The save stands left of && so that the outline picture is still attempted after the span
        // picture failed; the other way round it would be skipped.
        written = SaveDifference(pictures.outline->picture, m_request.diffOutlinePng, out, errors) && written;
    }
    // The row is kept even when a picture could not be saved.
    if (!m_request.report.empty())
        m_report.folders.push_back(ReportOfFolder(folder, comparison, pictures, *m_reference, m_framedReference));
    return written;
}

bool ComparisonPictures::Finish(std::ostream& out, std::ostream& errors)
{
    if (m_request.report.empty())
        return true;
    // On standard output the page goes out alone, without the closing message that a named file
    // gets, which would otherwise mix with it.
    if (IsStandardOutputName(m_request.report)) {
        const std::string page = ClassReportPage(m_report);
        if (const auto error = WriteToStandardOutput(page.data(), page.size())) {
            errors << "tintrax: " << *error << "\n";
            return false;
        }
        return true;
    }
    if (const std::optional<FileError> failure = WriteClassReport(m_request.report, m_report)) {
        errors << "tintrax: " << failure->Message() << "\n";
        return false;
    }
    out << "Class report written: " << m_request.report << "\n";
    return true;
}

bool ComparisonPictures::SaveDifference(const Raster& picture, const std::string& path, std::ostream& out,
    std::ostream& errors)
{
    if (const auto error = SaveRaster(picture, path)) {
        errors << "tintrax: " << *error << "\n";
        return false;
    }
    out << "Difference picture written: " << (IsStandardOutputName(path) ? "standard output" : path) << "\n";
    return true;
}
