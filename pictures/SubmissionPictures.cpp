/*
 * Paints the pixels listed in the stage files and compares each student's with the reference's.
 * MakeReferencePictures runs first, and its result is passed on by const reference, so one
 * reference serves many folders. PictureFolder opens and reads a folder's files and hands the
 * points to PictureSpans, which also works on points read elsewhere. The remaining functions turn
 * the results into PNG bytes cut to a frame and into sentences for a report.
 */
#include "pictures/SubmissionPictures.h"

#include "core/files/RetryingCalls.h"
#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "grading/SubmissionFolder.h"
#include "pictures/ReferencePoints.h"

using namespace core;
using namespace grading;

namespace pictures {

namespace {

// Marks an outline that was not asked for. The state has to be set, because a default StagePoints
// says Read and would pass for an empty file.
StagePoints NothingRead()
{
    StagePoints nothing;
    nothing.state = StagePoints::State::Missing;
    return nothing;
}

}  // namespace

ReferencePictures MakeReferencePictures(
    const InputRecord& scene, const std::vector<ScanPoint>& tracedOutline, int width, int height)
{
    const PenColours pens = MakePenColours(scene);
    std::vector<PenPoint> spans = ReferenceSpanPoints();
    Raster shaded = PaintPoints(spans, pens, width, height).picture;
    PixelPairing spanPairing(spans, shaded);
    PixelPairing outlinePairing(ReferenceOutlinePoints(tracedOutline), shaded);
    FrameBuilder frame(width, height);
    frame.Add(spans);
    // The points and the raster are moved only here, after both pairings and the frame builder
    // have been made from them.
    return {pens, std::move(spans), std::move(shaded), std::move(spanPairing),
        std::move(outlinePairing), frame};
}

// A little white around the pixels, so that none of them touches the
// picture's edge.
constexpr int kFrameMargin = 2;

PictureFrame FrameAround(const ReferencePictures& reference, const StagePoints& spanFile)
{
    // Works on a copy of the builder, so that one student's stray points do not widen the frame of
    // the next folder.
    FrameBuilder builder = reference.frame;
    builder.Add(spanFile.points);
    return builder.Frame(kFrameMargin);
}

// Makes the same choice of name as FoundFile, so a message names the file that was read. `index`
// must exist in the comparison's files.
std::string FoundPath(const FolderGrade& grade, std::size_t index)
{
    const FileComparison& file = grade.comparison.files[index];
    return PathIn(grade.folder, file.foundAs.empty() ? file.fileName : file.foundAs);
}

// The stage file opened where the comparison found it, with no link
// followed inside the folder; nothing of a folder that was not read (one
// that links outside the folders being graded).
OpenedForReading FoundFile(const FolderGrade& grade, std::size_t index)
{
    // Returns before the comparison's files are indexed. The Missing outcome then becomes a
    // StagePoints in state Missing, with no points.
    if (grade.verdict == FolderVerdict::NoFolder) {
        OpenedForReading none;
        none.outcome = OpenedForReading::Outcome::Missing;
        return none;
    }
    const FileComparison& file = grade.comparison.files[index];
    // ReadPoints closes the descriptor opened here, so each result is to be read once and not
    // kept.
    return OpenFoundFile(grade.folder, file.foundAs.empty() ? file.fileName : file.foundAs);
}

FolderPictures PictureSpans(StagePoints spanFile, const ReferencePictures& reference, bool wholeArea)
{
    const int width = reference.shaded.Width();
    const int height = reference.shaded.Height();
    // Worked out even with `wholeArea`, since the result carries both frames.
    const PictureFrame frame = FrameAround(reference, spanFile);
    const PictureFrame shown = wholeArea ? PictureFrame{0, 0, width, height} : frame;
    PaintedPoints student = PaintPoints(spanFile.points, reference.pens, width, height, shown);
    DifferencePicture spans = reference.spanPairing.Compare(spanFile.points, shown);
    // The points are moved out only now, after the frame, the painting and the pairing have used
    // them. The outline stays unset for PictureFolder to fill in.
    return {shown, frame, std::move(spanFile), std::move(student), std::move(spans), NothingRead(), std::nullopt};
}

FolderPictures PictureFolder(const FolderGrade& grade, const ReferencePictures& reference, bool withOutline,
    bool wholeArea)
{
    // For an area of 1000 by 500 this is 2 * 1000 * 500 * 64 + 1,048,576 = 65,048,576 bytes,
    // applied to each file separately.
    const std::int64_t mostBytes = PointFileReadLimit(reference.shaded.Width(), reference.shaded.Height());
    FolderPictures pictures
        = PictureSpans(ReadSpanPoints(FoundFile(grade, kSpanFileIndex), mostBytes), reference, wholeArea);
    if (withOutline) {
        pictures.outlineFile = ReadOutlinePoints(FoundFile(grade, kOutlineFileIndex), mostBytes);
        pictures.outline = reference.outlinePairing.Compare(pictures.outlineFile.points);
    }
    return pictures;
}

// The part `frame` of the client area from a picture that holds the part
// `shown` of it.
PngBytes FramedPng(const Raster& picture, const PictureFrame& frame, const PictureFrame& shown)
{
    // `frame` is in client-area coordinates, but the raster starts at the corner of `shown`. With
    // `shown` at (100, 50) and `frame` at (130, 60), the cut starts at (30, 10). `frame` must lie
    // within `shown`.
    return SharedPng(picture.Rows(frame.left - shown.left, frame.top - shown.top, frame.width, frame.height));
}

PictureFrame WholeArea(const ReferencePictures& reference)
{
    return {0, 0, reference.shaded.Width(), reference.shaded.Height()};
}

FramedReference FrameReference(const ReferencePictures& reference)
{
    // No student's points are added here, so the frame depends on the reference alone.
    const PictureFrame frame = reference.frame.Frame(kFrameMargin);
    return {frame, FramedPng(reference.shaded, frame, WholeArea(reference))};
}

std::string PairingSentence(const char* fileName, const PixelCounts& counts)
{
    return std::string(fileName) + ": " + Counted(counts.right, "pixel", "pixels") + " right, "
        + GroupedNumber(counts.wrongPen) + " in a wrong pen, " + GroupedNumber(counts.missing) + " missing, "
        + GroupedNumber(counts.extra) + " extra";
}

// `outside` comes from the caller, because StagePoints does not know the size of the client area.
std::vector<std::string> ReadingSentences(const char* fileName, const std::string& path, const StagePoints& file,
    std::int64_t outside)
{
    std::vector<std::string> sentences;
    if (file.unreadableLines > 0)
        sentences.push_back(std::string(fileName) + ": " + GroupedNumber(file.unreadableLines)
            + (file.unreadableLines == 1 ? " line is" : " lines are") + " no point and not painted; the first is "
            + PlaceForMessage(path, file.firstUnreadableLine));
    // A file that ends exactly at the limit still counts as read in full: ReadPoints tries one
    // byte more before it clears the flag.
    if (!file.readInFull)
        sentences.push_back(std::string(fileName) + ": read as far as " + GroupedNumber(file.bytesRead)
            + " bytes, more than a picture of the client area needs; the rest was not read");
    if (outside > 0)
        sentences.push_back(std::string(fileName) + ": " + GroupedNumber(outside)
            + (outside == 1 ? " point lies" : " points lie") + " outside the client area and "
            + (outside == 1 ? "is" : "are") + " not painted");
    return sentences;
}

}  // namespace pictures
