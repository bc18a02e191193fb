#include "pictures/CoursePictures.h"

#include "core/comparison/ClassGrade.h"
#include "core/comparison/FormatDifference.h"
#include "core/comparison/StageLineMeaning.h"
#include "core/comparison/SubmissionFolder.h"
#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "pictures/FaultCrop.h"
#include "pictures/ReferencePoints.h"

#include <memory>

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

StagePoints NothingRead()
{
    StagePoints nothing;
    nothing.state = StagePoints::State::Missing;
    return nothing;
}

}  // namespace

ReferencePictures MakeReferencePictures(const InputRecord& scene, int width, int height)
{
    const PenColours pens = MakePenColours(scene);
    std::vector<PenPoint> spans = ReferenceSpanPoints();
    Raster shaded = PaintPoints(spans, pens, width, height).picture;
    PixelPairing spanPairing(spans, shaded);
    PixelPairing outlinePairing(ReferenceOutlinePoints(), shaded);
    FrameBuilder frame(width, height);
    frame.Add(spans);
    return {pens, std::move(spans), std::move(shaded), std::move(spanPairing),
        std::move(outlinePairing), frame};
}

// A little white around the pixels, so that none of them touches the
// picture's edge.
constexpr int kFrameMargin = 2;

PictureFrame FrameAround(const ReferencePictures& reference, const StagePoints& spanFile)
{
    FrameBuilder builder = reference.frame;
    builder.Add(spanFile.points);
    return builder.Frame(kFrameMargin);
}

std::string FoundPath(const FolderGrade& grade, std::size_t index)
{
    const FileComparison& file = grade.comparison.files[index];
    return PathIn(grade.folder, file.foundAs.empty() ? file.fileName : file.foundAs);
}

FolderPictures PictureSpans(StagePoints spanFile, const ReferencePictures& reference, bool wholeArea)
{
    const int width = reference.shaded.Width();
    const int height = reference.shaded.Height();
    const PictureFrame frame = FrameAround(reference, spanFile);
    const PictureFrame shown = wholeArea ? PictureFrame{0, 0, width, height} : frame;
    PaintedPoints student = PaintPoints(spanFile.points, reference.pens, width, height, shown);
    DifferencePicture spans = reference.spanPairing.Compare(spanFile.points, shown);
    return {shown, frame, std::move(spanFile), std::move(student), std::move(spans), NothingRead(), std::nullopt};
}

FolderPictures PictureFolder(const FolderGrade& grade, const ReferencePictures& reference, bool withOutline,
    bool wholeArea)
{
    const std::int64_t mostBytes = PointFileReadLimit(reference.shaded.Width(), reference.shaded.Height());
    FolderPictures pictures
        = PictureSpans(ReadSpanPoints(FoundPath(grade, kSpanFileIndex), mostBytes), reference, wholeArea);
    if (withOutline) {
        pictures.outlineFile = ReadOutlinePoints(FoundPath(grade, kOutlineFileIndex), mostBytes);
        pictures.outline = reference.outlinePairing.Compare(pictures.outlineFile.points);
    }
    return pictures;
}

namespace {

// The part `frame` of the client area from a picture that holds the part
// `shown` of it.
PngBytes Encoded(const PixelRows& rows)
{
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(rows).value_or(std::vector<std::uint8_t>{}));
}

PngBytes FramedPng(const Raster& picture, const PictureFrame& frame, const PictureFrame& shown)
{
    return Encoded(picture.Rows(frame.left - shown.left, frame.top - shown.top, frame.width, frame.height));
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
    return std::string("(") + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void AddDifferencePictures(FolderReport& report, const FolderPictures& pictures, const PictureFrame& frame)
{
    const Raster difference = pictures.spans.picture.Part(
        frame.left - pictures.shown.left, frame.top - pictures.shown.top, frame.width, frame.height);
    const std::int64_t faults = FaultCount(difference);
    if (faults == 0 || !FewFaults(faults, pictures.spans.counts)) {
        report.pictures.push_back({"Difference", Encoded(difference.Rows()), frame.width, frame.height, ""});
        return;
    }
    report.pictures.push_back({"Difference", Encoded(WidenedFaults(difference).Rows()), frame.width, frame.height,
        "each differing pixel drawn three pixels wide"});
    if (const std::optional<FaultCrop> crop = CropOfFaults(difference, kCropSide, kCropScale)) {
        const PictureFrame& window = crop->window;
        report.pictures.push_back({"Where most differ", Encoded(crop->magnified.Rows()), crop->magnified.Width(),
            crop->magnified.Height(),
            "pixels " + PointText(frame.left + window.left, frame.top + window.top) + " to "
                + PointText(frame.left + window.left + window.width - 1, frame.top + window.top + window.height - 1)
                + ", magnified " + std::to_string(crop->scale) + " times; "
                + Counted(crop->faults, "pixel differs", "pixels differ") + " here",
            true});
    }
}

PictureFrame WholeArea(const ReferencePictures& reference)
{
    return {0, 0, reference.shaded.Width(), reference.shaded.Height()};
}

}  // namespace

FramedReference FrameReference(const ReferencePictures& reference)
{
    const PictureFrame frame = reference.frame.Frame(kFrameMargin);
    return {frame, FramedPng(reference.shaded, frame, WholeArea(reference))};
}

FolderReport RowOfGrade(const FolderGrade& grade)
{
    const ReferenceComparison& comparison = grade.comparison;
    FolderReport report;
    report.folder = grade.folder;
    report.student = StudentName(grade.folder);
    report.agrees = grade.verdict == FolderVerdict::Agrees;
    report.verdict = FolderVerdictWord(grade.verdict);
    for (const AccidentNote& accident : grade.accidents)
        report.notes.push_back(std::string(AccidentWord(accident.kind)) + ": " + accident.detail);
    for (const std::string_view word : AccidentWords(grade))
        report.diagnoses.emplace_back(word);
    for (std::size_t i = 0; i < comparison.files.size(); ++i) {
        const bool compared = static_cast<int>(i) < comparison.compared;
        report.files.push_back(ReportOfFile(comparison.files[i], compared));
        if (compared && comparison.files[i].outcome == FileComparison::Outcome::Agrees)
            ++report.score;
    }
    if (comparison.refusal.has_value())
        report.notes.push_back(comparison.refusal->message);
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

std::string StudentName(const std::string& folder)
{
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos && slash + 1 < name.size())
        name.erase(0, slash + 1);
    return name;
}

std::string PairingSentence(const char* fileName, const PixelCounts& counts)
{
    return std::string(fileName) + ": " + Counted(counts.right, "pixel", "pixels") + " right, "
        + GroupedNumber(counts.wrongPen) + " in a wrong pen, " + GroupedNumber(counts.missing) + " missing, "
        + GroupedNumber(counts.extra) + " extra";
}

std::vector<std::string> ReadingSentences(const char* fileName, const std::string& path, const StagePoints& file,
    std::int64_t outside)
{
    std::vector<std::string> sentences;
    if (file.unreadableLines > 0)
        sentences.push_back(std::string(fileName) + ": " + GroupedNumber(file.unreadableLines)
            + (file.unreadableLines == 1 ? " line is" : " lines are") + " no point and not painted; the first is "
            + PathForMessage(path) + ":" + std::to_string(file.firstUnreadableLine) + ":");
    if (!file.readInFull)
        sentences.push_back(std::string(fileName) + ": read as far as " + GroupedNumber(file.bytesRead)
            + " bytes, more than a picture of the client area needs; the rest was not read");
    if (outside > 0)
        sentences.push_back(std::string(fileName) + ": " + GroupedNumber(outside)
            + (outside == 1 ? " point lies" : " points lie") + " outside the client area and "
            + (outside == 1 ? "is" : "are") + " not painted");
    return sentences;
}
