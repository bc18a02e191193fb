#include "reports/ClassReportRows.h"

#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "grading/FormatDifference.h"
#include "grading/StageLineMeaning.h"
#include "pictures/FaultCrop.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace core;
using namespace grading;
using namespace pictures;

namespace reports {

namespace {

// A file the comparison did not reach (after a refused scene) is told as
// such whatever its outcome says.
ReportFile ReportOfFile(const FileComparison& file, bool compared)
{
    ReportFile report;
    report.name = file.fileName;
    report.verdict = compared ? FileVerdictWord(file) : "not-compared";
    report.differentLines = file.differentLines;
    report.missingLines = file.LinesMissing();
    report.extraLines = file.LinesExtra();
    report.formatOnlyLines = file.formatOnlyLines;
    report.cause = file.wholeFile;
    // The format problems as the gradebook lists them.
    if (compared) {
        if (file.crlfLines > 0)
            report.formatProblems.push_back(CrlfSentence(file.crlfLines, file.expectedLines, file.firstCrlfLine));
        report.formatProblems.insert(
            report.formatProblems.end(), file.formatDifferences.begin(), file.formatDifferences.end());
        if (file.lastLineUnended)
            report.formatProblems.push_back("the last line has no line end");
    }
    for (const DifferentLine& line : file.shown)
        report.firstDifferences.push_back(
            {line.line, line.foundLine, line.meaning, line.difference.what, line.expected, line.found});
    return report;
}

// "archive: x.zip (and 999,990 more)"; a folder that links outside the
// class is not named.
std::string NoteOf(const AccidentNote& accident)
{
    std::string note(AccidentWord(accident.kind));
    const bool outsideLink = accident.kind == SubmissionAccident::LinkedFolder && accident.detail.empty();
    note += outsideLink ? ": to a folder outside those being graded" : ": " + core::SpelledOutName(accident.detail);
    if (accident.more > 0 && accident.kind != SubmissionAccident::ExtraFiles)
        note += " (and " + core::GroupedNumber(accident.more) + " more)";
    return note;
}

// The crop is small enough to sit beside the whole picture in a card, and
// magnified enough that a single pixel is a clear square.
constexpr int kCropSide = 20;
constexpr int kCropScale = 8;

// Faults widened only while they are few: where many pixels differ, they
// show anyway, and widening them would hide the right pixels between them.
bool FewFaults(std::int64_t faults, const PixelCounts& counts)
{
    return faults * 10 < counts.right + counts.wrongPen + counts.missing;
}

std::string PointText(int x, int y)
{
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
}

void AddDifferencePictures(FolderReport& report, const FolderPictures& pictures, const PictureFrame& frame)
{
    const Raster difference = pictures.spans.picture.Part(
        frame.left - pictures.shown.left, frame.top - pictures.shown.top, frame.width, frame.height);
    const std::int64_t faults = FaultCount(difference);
    if (faults == 0 || !FewFaults(faults, pictures.spans.counts)) {
        report.pictures.push_back({"Difference", SharedPng(difference.Rows()), frame.width, frame.height, ""});
        return;
    }
    report.pictures.push_back({"Difference", SharedPng(WidenedFaults(difference).Rows()), frame.width, frame.height,
        "each differing pixel drawn three pixels wide"});
    if (const std::optional<FaultCrop> crop = CropOfFaults(difference, kCropSide, kCropScale)) {
        const PictureFrame& window = crop->window;
        report.pictures.push_back({"Where most differ", SharedPng(crop->magnified.Rows()), crop->magnified.Width(),
            crop->magnified.Height(),
            "pixels " + PointText(frame.left + window.left, frame.top + window.top) + " to "
                + PointText(frame.left + window.left + window.width - 1, frame.top + window.top + window.height - 1)
                + ", magnified " + std::to_string(crop->scale) + " times; "
                + Counted(crop->faults, "pixel differs", "pixels differ") + " here",
            true});
    }
}

}  // namespace

FolderReport RowOfGrade(const FolderGrade& grade, const GradingSetting& setting)
{
    const ReferenceComparison& comparison = grade.comparison;
    FolderReport report;
    report.folder = grade.folder;
    report.student = grade.student;
    report.score = FolderScore(grade, setting);
    report.agrees = grade.verdict == FolderVerdict::Agrees;
    report.verdict = FolderVerdictWord(grade.verdict);
    for (const AccidentNote& accident : grade.accidents)
        report.notes.push_back(NoteOf(accident));
    for (const std::string_view word : AccidentWords(grade))
        report.diagnoses.push_back({std::string(word), ""});
    // The diagnoses, word and sentence, as the terminal's report has them.
    for (const DiagnosisNote& note : grade.diagnoses)
        report.diagnoses.push_back({std::string(DiagnosisWord(note.kind)), note.sentence});
    for (std::size_t i = 0; i < comparison.files.size(); ++i) {
        report.files.push_back(ReportOfFile(comparison.files[i], static_cast<int>(i) < comparison.compared));
        for (const DiagnosisNote& note : comparison.files[i].diagnoses)
            report.files.back().diagnoses.push_back({std::string(DiagnosisWord(note.kind)), note.sentence});
    }
    if (comparison.refusal.has_value())
        report.notes.push_back(comparison.refusal->message);
    return report;
}

FolderReport UnsubmittedRow(const std::string& student)
{
    FolderReport report;
    report.folder = student;
    report.student = student;
    report.verdict = "no-submission";
    report.notes.push_back("On the roster; no folder was handed in.");
    return report;
}

void AddPixelCounts(FolderReport& report, const FolderPictures& pictures)
{
    if (pictures.spanFile.state == StagePoints::State::Read) {
        report.pixels = pictures.spans.counts;
        report.unreadableLines = pictures.spanFile.unreadableLines;
        report.outsidePixels = pictures.student.outside;
    }
}

void AddPictures(FolderReport& report, const FolderPictures& pictures, const ReferencePictures& reference,
    const FramedReference& framedReference)
{
    // Without a koncni.out read there is no student's picture to show, and
    // the difference would be every pixel missing, which its verdict says.
    if (pictures.spanFile.state != StagePoints::State::Read) {
        report.notes.push_back("No picture was made: koncni.out was not read.");
        return;
    }
    const PictureFrame& frame = pictures.frame;
    report.notes.push_back("The pictures show the client area's pixels from (" + std::to_string(frame.left) + ", "
        + std::to_string(frame.top) + ") to (" + std::to_string(frame.left + frame.width - 1) + ", "
        + std::to_string(frame.top + frame.height - 1) + "), of " + std::to_string(reference.shaded.Width()) + "x"
        + std::to_string(reference.shaded.Height()) + ".");
    const auto picture = [&report, &frame](const char* caption, PngBytes png) {
        report.pictures.push_back({caption, std::move(png), frame.width, frame.height, ""});
    };
    const PngBytes referencePng
        = frame == framedReference.frame ? framedReference.png : FramedPng(reference.shaded, frame, WholeArea(reference));
    picture("Reference", referencePng);
    // A student's picture that is the reference's is shown by the same
    // embedded picture.
    PngBytes studentPng = FramedPng(pictures.student.picture, frame, pictures.shown);
    picture("Student", *studentPng == *referencePng ? referencePng : std::move(studentPng));
    AddDifferencePictures(report, pictures, frame);
}

}  // namespace reports
