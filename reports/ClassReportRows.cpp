#include "reports/ClassReportRows.h"

#include "core/text/MessageText.h"
#include "grading/StageLineMeaning.h"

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
    const std::string verdict(compared ? FileVerdictWord(file) : "not-compared");
    ReportFile report{file.fileName, verdict, file.differentLines, file.LinesMissing(), file.LinesExtra(), {}};
    for (const DifferentLine& line : file.shown)
        report.firstDifferences.push_back({line.line, line.meaning, line.difference.what, line.expected, line.found});
    return report;
}

}  // namespace

FolderReport RowOfGrade(const FolderGrade& grade)
{
    const ReferenceComparison& comparison = grade.comparison;
    FolderReport report;
    report.folder = grade.folder;
    report.agrees = grade.verdict == FolderVerdict::Agrees;
    report.verdict = FolderVerdictWord(grade.verdict);
    for (const AccidentNote& accident : grade.accidents)
        report.notes.push_back(std::string(AccidentWord(accident.kind)) + ": " + SpelledOutName(accident.detail));
    for (std::size_t i = 0; i < comparison.files.size(); ++i)
        report.files.push_back(ReportOfFile(comparison.files[i], static_cast<int>(i) < comparison.compared));
    // The diagnoses, word and sentence, as the terminal's report has them.
    for (const DiagnosisNote& note : grade.diagnoses)
        report.notes.push_back(std::string(DiagnosisWord(note.kind)) + ": " + note.sentence);
    for (const FileComparison& file : comparison.files)
        for (const DiagnosisNote& note : file.diagnoses)
            report.notes.push_back(file.fileName + ": " + std::string(DiagnosisWord(note.kind)) + ": " + note.sentence);
    if (comparison.refusal.has_value())
        report.notes.push_back(comparison.refusal->message);
    return report;
}

void AddPictures(FolderReport& report, const FolderPictures& pictures, const ReferencePictures& reference,
    const FramedReference& framedReference)
{
    if (pictures.spanFile.state == StagePoints::State::Read) {
        report.pixels = pictures.spans.counts;
        report.unreadableLines = pictures.spanFile.unreadableLines;
        report.outsidePixels = pictures.student.outside;
    }
    const PictureFrame& frame = pictures.frame;
    report.notes.push_back("The pictures show the client area's pixels from (" + std::to_string(frame.left) + ", "
        + std::to_string(frame.top) + ") to (" + std::to_string(frame.left + frame.width - 1) + ", "
        + std::to_string(frame.top + frame.height - 1) + "), of " + std::to_string(reference.shaded.Width()) + "x"
        + std::to_string(reference.shaded.Height()) + ".");
    const auto picture = [&report, &frame](const char* caption, std::vector<std::uint8_t> png) {
        report.pictures.push_back({caption, std::move(png), frame.width, frame.height});
    };
    picture("Reference",
        frame == framedReference.frame ? framedReference.png : FramedPng(reference.shaded, frame, WholeArea(reference)));
    picture("Student", FramedPng(pictures.student.picture, frame, pictures.shown));
    picture("Difference", FramedPng(pictures.spans.picture, frame, pictures.shown));
}

}  // namespace reports
