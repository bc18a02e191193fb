/*
 * Turns folder comparisons into difference pictures, a class report and feedback pages, in two
 * stages. AddFolder saves the difference pictures at once and queues a pointer to the grade;
 * Finish later builds a row for each queued grade, side by side, and writes the pages and then the
 * report. Both stages pair against one set of reference pictures, made from the first folder whose
 * scene was not refused. Finish therefore comes after the last AddFolder.
 */
#include "modes/CompareModePictures.h"

#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/Tell.h"
#include "grading/SpreadWork.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureTarget.h"
#include "reports/ClassReportRows.h"
#include "reports/FeedbackPages.h"

#include <algorithm>

using namespace core;
using namespace grading;
using namespace pictures;
using namespace reports;

namespace modes {

CompareModePictures::CompareModePictures(CompareModePictureRequest request)
    : m_request(std::move(request))
{
    m_report.comparedWith = m_request.comparedWith;
}

bool CompareModePictures::Wanted() const
{
    return !m_request.diffPng.empty() || !m_request.diffOutlinePng.empty() || RowsWanted();
}

bool CompareModePictures::RowsWanted() const
{
    return !m_request.report.empty() || !m_request.feedbackDir.empty();
}

bool CompareModePictures::AddFolder(const FolderGrade& grade, std::ostream& out, std::ostream& errors)
{
    if (!Wanted())
        return true;
    // Queued before the refusal check, so a refused folder still gets a row, with a note in place
    // of pictures.
    if (RowsWanted())
        m_pending.push_back(&grade);
    // A refused scene has no span table to pair with.
    if (grade.comparison.refusal.has_value())
        return true;
    if (!m_reference.has_value()) {
        const std::vector<ScanPoint> none;
        const auto& traced = grade.comparison.tracedOutline;
        // Made once and kept for later folders. A first folder without a traced outline gives a
        // reference with an empty one.
        m_reference = MakeReferencePictures(
            m_request.scene, traced != nullptr ? *traced : none, m_request.width, m_request.height);
        if (RowsWanted())
            m_framedReference = FrameReference(*m_reference);
    }
    const bool withOutline = !m_request.diffOutlinePng.empty();
    // With only rows wanted, the pairing is left to Finish, which does it in parallel.
    if (m_request.diffPng.empty() && !withOutline)
        return true;
    const FolderPictures pictures = PictureFolder(grade, *m_reference, withOutline, true);
    bool written = true;
    out << PairingSentence(kSpanFileName, pictures.spans.counts) << "\n";
    for (const std::string& sentence : ReadingSentences(
             kSpanFileName, FoundPath(grade, kSpanFileIndex), pictures.spanFile, pictures.student.outside))
        out << sentence << "\n";
    if (!m_request.diffPng.empty())
        written = SaveDifference(pictures.spans.picture, m_request.diffPng, out, errors);
    if (withOutline) {
        out << PairingSentence(kOutlineFileName, pictures.outline->counts) << "\n";
        // The save stands before `&& written`, so the outline picture is still tried when the span
        // picture failed, and either failure gives false.
        written = SaveDifference(pictures.outline->picture, m_request.diffOutlinePng, out, errors) && written;
    }
    return written;
}

// A koncni.out that agrees exactly lists the reference's pixels, in its
// order and with its intensities' values, so its pictures are the
// reference's own; with a tolerance its pens may differ.
bool CompareModePictures::SameAsReference(const FolderGrade& grade) const
{
    const auto& files = grade.comparison.files;
    // The index is checked against the files held and against the number compared before the
    // outcome is read.
    return m_request.tolerance == 0.0 && kSpanFileIndex < files.size()
        && static_cast<int>(kSpanFileIndex) < grade.comparison.compared
        && files[kSpanFileIndex].outcome == FileComparison::Outcome::Agrees;
}

// Pairs the reference's spans with the reference itself, as if a student had handed them in. It
// needs m_reference, which Finish checks before calling.
FolderReport CompareModePictures::ReferenceRow() const
{
    StagePoints own;
    own.points = m_reference->spans;
    own.lines = static_cast<std::int64_t>(own.points.size());
    FolderReport row;
    const FolderPictures pictures = PictureSpans(std::move(own), *m_reference, false);
    AddPixelCounts(row, pictures);
    AddPictures(row, pictures, *m_reference, m_framedReference);
    return row;
}

// Takes the cheapest way to a row: a note alone when there is nothing to pair with, the shared
// reference row when the pixels are the reference's own, and a pairing of its own otherwise. It
// runs on several threads at once, so it only reads the members.
FolderReport CompareModePictures::Row(const FolderGrade& grade) const
{
    FolderReport row = RowOfGrade(grade, m_request.setting);
    if (!m_reference.has_value() || grade.comparison.refusal.has_value()) {
        row.notes.push_back("No picture was made.");
        return row;
    }
    if (m_referenceRow.has_value() && SameAsReference(grade)) {
        row.pixels = m_referenceRow->pixels;
        row.unreadableLines = m_referenceRow->unreadableLines;
        row.outsidePixels = m_referenceRow->outsidePixels;
        // The span file can agree while the folder as a whole does not, for instance when another
        // stage file differs; the folder then shows the reference's pictures.
        if (!row.agrees) {
            row.notes.insert(row.notes.end(), m_referenceRow->notes.begin(), m_referenceRow->notes.end());
            row.pictures = m_referenceRow->pictures;
        }
        return row;
    }
    // A folder that agrees gets a small card: its counts, and no pictures.
    const FolderPictures pictures = PictureFolder(grade, *m_reference, false, false);
    AddPixelCounts(row, pictures);
    if (!row.agrees)
        AddPictures(row, pictures, *m_reference, m_framedReference);
    return row;
}

// A 1000 by 1000 area takes 16,000,000 bytes a folder, so the 2 GiB budget allows 134 at once. An
// area too large for the budget gives 0, raised to 1, and an empty area is counted as one byte to
// avoid dividing by zero. The sides are widened before multiplying, so the product does not
// overflow an int.
std::size_t FoldersPaintedAtOnce(int width, int height)
{
    const auto perFolder = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kPictureBytesPerPixel;
    return std::max<std::size_t>(1, kPictureMemoryBudget / std::max<std::size_t>(perFolder, 1));
}

bool CompareModePictures::Finish(std::ostream& out, std::ostream& errors)
{
    if (!RowsWanted())
        return true;
    // The shared row must be ready before the spread starts, because the rows read it without a
    // lock. It is made only when at least one folder can use it.
    if (m_reference.has_value()
        && std::any_of(m_pending.begin(), m_pending.end(), [this](const FolderGrade* grade) { return SameAsReference(*grade); }))
        m_referenceRow = ReferenceRow();
    // Sized beforehand so that each task writes only its own slot: nothing reallocates while they
    // run, and the rows keep the order in which the folders were added.
    m_report.folders.resize(m_pending.size());
    RunSpread(m_pending.size(), [this](std::size_t i) { m_report.folders[i] = Row(*m_pending[i]); },
        FoldersPaintedAtOnce(m_request.width, m_request.height));
    bool written = true;
    // The pages are written while rows and queued grades still match one to one; the rows appended
    // below have no grade.
    if (!m_request.feedbackDir.empty())
        written = WriteFeedbackPages(m_request.feedbackDir, m_report.comparedWith, m_report.folders, m_pending, out,
            errors);
    // The roster's students who handed in nothing have a row of the class
    // page, and no page of their own.
    for (const std::string& student : m_request.unsubmitted)
        m_report.folders.push_back(UnsubmittedRow(student));
    // WriteReport is called before `written` is looked at, so a failed feedback page does not stop
    // the class report.
    return (m_request.report.empty() || WriteReport(out, errors)) && written;
}

bool CompareModePictures::WriteReport(std::ostream& out, std::ostream& errors) const
{
    // The page itself goes to standard output here, and no "Class report written" line is added to
    // `out`.
    if (IsStandardOutputName(m_request.report)) {
        const std::string page = ClassReportPage(m_report);
        if (const auto error = WriteToStandardOutput(page.data(), page.size())) {
            Tell(errors, *error);
            return false;
        }
        return true;
    }
    if (const auto written = WriteClassPage(m_request.report, m_report); written.Failed()) {
        Tell(errors, written.Why().Message());
        return false;
    }
    out << "Class report written: " << PathForMessage(m_request.report) << "\n";
    return true;
}

bool CompareModePictures::SaveDifference(const Raster& picture, const std::string& path, std::ostream& out,
    std::ostream& errors)
{
    if (const auto error = SaveRaster(picture, path)) {
        Tell(errors, *error);
        return false;
    }
    out << "Difference picture written: " << (IsStandardOutputName(path) ? "standard output" : PathForMessage(path)) << "\n";
    return true;
}

}  // namespace modes
