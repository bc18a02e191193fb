/*
 * Paints the pixels listed in a student's stage files, pairs them with the reference's, and turns
 * the result into report rows, PNG images and sentences. MakeReferencePictures runs first, and its
 * result is then read, unchanged, for each folder. PictureFolder reads the files and PictureSpans
 * chooses the frame, paints and pairs; AddPictures later crops those pictures into a row that
 * RowOfGrade began. Frames are given in client area coordinates, so a picture that holds just a
 * part of the area is indexed relative to that part's corner.
 */
#include "pictures/CoursePictures.h"

#include "core/comparison/ClassGrade.h"
#include "core/comparison/StageLineMeaning.h"
#include "core/comparison/SubmissionFolder.h"
#include "core/files/RetryingCalls.h"
#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "pictures/ReferencePoints.h"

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

// Fills the outline's place until PictureFolder reads that file; the Missing state keeps it from
// passing for a file that was read.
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
    // The outline is paired over the shaded span picture too, so both difference pictures have the
    // same dimmed background.
    PixelPairing outlinePairing(ReferenceOutlinePoints(), shaded);
    FrameBuilder frame(width, height);
    frame.Add(spans);
    // The points and the shaded picture are moved only here, after the painting, both pairings and
    // the frame have used them.
    return {pens, std::move(spans), std::move(shaded), std::move(spanPairing),
        std::move(outlinePairing), frame};
}

// A little white around the pixels, so that none of them touches the
// picture's edge.
constexpr int kFrameMargin = 2;

PictureFrame FrameAround(const ReferencePictures& reference, const StagePoints& spanFile)
{
    // Works on a copy of the builder, so one student's stray pixels widen the frame of that folder
    // alone and the reference's own frame stays as it was.
    FrameBuilder builder = reference.frame;
    builder.Add(spanFile.points);
    return builder.Frame(kFrameMargin);
}

std::string FoundPath(const FolderGrade& grade, std::size_t index)
{
    // The index is not checked, so it must be below the number of files in the comparison.
    const FileComparison& file = grade.comparison.files[index];
    return PathIn(grade.folder, file.foundAs.empty() ? file.fileName : file.foundAs);
}

// The stage file opened where the comparison found it, with no link
// followed inside the folder; nothing of a folder that was not read (one
// that links outside the folders being graded).
OpenedForReading FoundFile(const FolderGrade& grade, std::size_t index)
{
    // Tested before the file entry is looked up, so nothing below such a folder is opened.
    if (grade.verdict == FolderVerdict::NoFolder) {
        OpenedForReading none;
        none.outcome = OpenedForReading::Outcome::Missing;
        return none;
    }
    const FileComparison& file = grade.comparison.files[index];
    return OpenFoundFile(grade.folder, file.foundAs.empty() ? file.fileName : file.foundAs);
}

FolderPictures PictureSpans(StagePoints spanFile, const ReferencePictures& reference, bool wholeArea)
{
    const int width = reference.shaded.Width();
    const int height = reference.shaded.Height();
    const PictureFrame frame = FrameAround(reference, spanFile);
    // The pictures may hold the whole area while the frame stays tight; both are returned, because
    // AddPictures needs the two to work out its crop. The tight frame is built from the
    // reference's and the student's points together, as the pairing counts only pixels inside the
    // part shown.
    const PictureFrame shown = wholeArea ? PictureFrame{0, 0, width, height} : frame;
    PaintedPoints student = PaintPoints(spanFile.points, reference.pens, width, height, shown);
    DifferencePicture spans = reference.spanPairing.Compare(spanFile.points, shown);
    // The student's points are handed over last, since the frame, the painting and the pairing all
    // read them.
    return {shown, frame, std::move(spanFile), std::move(student), std::move(spans), NothingRead(), std::nullopt};
}

FolderPictures PictureFolder(const FolderGrade& grade, const ReferencePictures& reference, bool withOutline,
    bool wholeArea)
{
    // Bounds how much of a student's file is read, by the size of the client area;
    // ReadingSentences reports a file that was cut short.
    const std::int64_t mostBytes = PointFileReadLimit(reference.shaded.Width(), reference.shaded.Height());
    FolderPictures pictures
        = PictureSpans(ReadSpanPoints(FoundFile(grade, kSpanFileIndex), mostBytes), reference, wholeArea);
    // Without this step the outline stays empty, so a caller must have asked for it before using
    // it.
    if (withOutline) {
        pictures.outlineFile = ReadOutlinePoints(FoundFile(grade, kOutlineFileIndex), mostBytes);
        // No part is passed, so the outline's picture covers the whole client area even when the
        // span pictures are cropped.
        pictures.outline = reference.outlinePairing.Compare(pictures.outlineFile.points);
    }
    return pictures;
}

namespace {

// "archive: x.zip (and 999,990 more)"; a folder that links outside the
// class is not named.
std::string NoteOf(const AccidentNote& accident)
{
    std::string note(AccidentWord(accident.kind));
    // An empty detail on a linked folder is the sign that the link leads outside the class.
    const bool outsideLink = accident.kind == SubmissionAccident::LinkedFolder && accident.detail.empty();
    note += outsideLink ? ": to a folder outside those being graded" : ": " + accident.detail;
    // A note about extra files goes without this suffix even when more of them were counted.
    if (accident.more > 0 && accident.kind != SubmissionAccident::ExtraFiles)
        note += " (and " + GroupedNumber(accident.more) + " more)";
    return note;
}

// The part `frame` of the client area from a picture that holds the part
// `shown` of it.
std::vector<std::uint8_t> FramedPng(const Raster& picture, const PictureFrame& frame, const PictureFrame& shown)
{
    // The frame must lie within the part shown. With a frame starting at column 40 and a part
    // starting at column 30, the crop begins at the picture's column 10; with the whole area it
    // begins at column 40. A failed encoding gives empty bytes, so the row is still made.
    return EncodePng(picture.Rows(frame.left - shown.left, frame.top - shown.top, frame.width, frame.height))
        .value_or(std::vector<std::uint8_t>{});
}

PictureFrame WholeArea(const ReferencePictures& reference)
{
    return {0, 0, reference.shaded.Width(), reference.shaded.Height()};
}

}  // namespace

FramedReference FrameReference(const ReferencePictures& reference)
{
    // Uses the reference's points alone, so this image fits just those rows whose student paints
    // nothing that widens the frame.
    const PictureFrame frame = reference.frame.Frame(kFrameMargin);
    return {frame, FramedPng(reference.shaded, frame, WholeArea(reference))};
}

FolderReport RowOfGrade(const FolderGrade& grade)
{
    const ReferenceComparison& comparison = grade.comparison;
    FolderReport report;
    report.folder = grade.folder;
    report.agrees = grade.verdict == FolderVerdict::Agrees;
    report.verdict = FolderVerdictWord(grade.verdict);
    for (const AccidentNote& accident : grade.accidents)
        report.notes.push_back(NoteOf(accident));
    // Files are compared in order, so the index tells which were reached: with a count of 1 and
    // three files, the first keeps its verdict and the other two become "not-compared".
    for (std::size_t i = 0; i < comparison.files.size(); ++i)
        report.files.push_back(ReportOfFile(comparison.files[i], static_cast<int>(i) < comparison.compared));
    if (comparison.refusal.has_value())
        report.notes.push_back(comparison.refusal->message);
    return report;
}

void AddPictures(FolderReport& report, const FolderPictures& pictures, const ReferencePictures& reference,
    const FramedReference& framedReference)
{
    // The counts are copied only for a file that was read. Otherwise the pairing against no points
    // would put the reference's pixels in the row as missing.
    if (pictures.spanFile.state == StagePoints::State::Read) {
        report.pixels = pictures.spans.counts;
        report.unreadableLines = pictures.spanFile.unreadableLines;
        report.outsidePixels = pictures.student.outside;
    }
    const PictureFrame& frame = pictures.frame;
    // The corners named are inclusive, hence the minus one: a frame at left 10 with width 5 ends
    // at column 14.
    report.notes.push_back("The pictures show the client area's pixels from (" + std::to_string(frame.left) + ", "
        + std::to_string(frame.top) + ") to (" + std::to_string(frame.left + frame.width - 1) + ", "
        + std::to_string(frame.top + frame.height - 1) + "), of " + std::to_string(reference.shaded.Width()) + "x"
        + std::to_string(reference.shaded.Height()) + ".");
    const auto picture = [&report, &frame](const char* caption, std::vector<std::uint8_t> png) {
        report.pictures.push_back({caption, std::move(png), frame.width, frame.height});
    };
    // The three pictures must show the same part of the area to be compared side by side. The
    // ready image is therefore reused only when the frames are equal, and a widened frame has the
    // reference cropped and encoded again.
    picture("Reference",
        frame == framedReference.frame ? framedReference.png : FramedPng(reference.shaded, frame, WholeArea(reference)));
    picture("Student", FramedPng(pictures.student.picture, frame, pictures.shown));
    picture("Difference", FramedPng(pictures.spans.picture, frame, pictures.shown));
}

std::string PairingSentence(const char* fileName, const PixelCounts& counts)
{
    return std::string(fileName) + ": " + GroupedNumber(counts.right) + " pixels right, "
        + GroupedNumber(counts.wrongPen) + " in a wrong pen, " + GroupedNumber(counts.missing) + " missing, "
        + GroupedNumber(counts.extra) + " extra";
}

std::vector<std::string> ReadingSentences(const char* fileName, const std::string& path, const StagePoints& file,
    std::int64_t outside)
{
    std::vector<std::string> sentences;
    // The three checks are independent, so one file can give up to three sentences. The first
    // unreadable line's number is used only when there is such a line.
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
