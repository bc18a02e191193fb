#include "pictures/CoursePictures.h"

#include "core/comparison/StageLineMeaning.h"
#include "core/files/StageFileNames.h"
#include "pictures/ReferencePoints.h"

namespace {

std::string VerdictWord(const FileComparison& file, bool compared)
{
    if (!compared)
        return "not compared";
    switch (file.outcome) {
    case FileComparison::Outcome::Agrees:
        return "agrees";
    case FileComparison::Outcome::Differs:
        return "differs";
    case FileComparison::Outcome::Missing:
        return "missing";
    case FileComparison::Outcome::Unreadable:
        return "unreadable";
    }
    return "differs";
}

ReportFile ReportOfFile(const FileComparison& file, bool compared)
{
    ReportFile report{file.fileName, VerdictWord(file, compared), file.differentLines, file.missingLines,
        file.extraLines, {}};
    for (const DifferentLine& line : file.shown)
        report.firstDifferences.push_back({line.line, line.meaning, line.difference.what, line.expected, line.found});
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
    ReferencePictures reference{MakePenColours(scene), ReferenceSpanPoints(), ReferenceOutlinePoints(),
        Raster(width, height)};
    reference.shaded = PaintPoints(reference.spans, reference.pens, width, height).picture;
    return reference;
}

FolderPictures PictureFolder(const std::string& folder, const ReferencePictures& reference, bool withOutline)
{
    const int width = reference.shaded.Width();
    const int height = reference.shaded.Height();
    StagePoints spanFile = ReadSpanPoints(PathInFolder(folder, kSpanFileName));
    PaintedPoints student = PaintPoints(spanFile.points, reference.pens, width, height);
    DifferencePicture spans = ComparePixels(reference.spans, spanFile.points, reference.shaded);
    FolderPictures pictures{std::move(spanFile), std::move(student), std::move(spans), NothingRead(), std::nullopt};
    if (withOutline) {
        pictures.outlineFile = ReadOutlinePoints(PathInFolder(folder, kOutlineFileName));
        pictures.outline = ComparePixels(reference.outline, pictures.outlineFile.points, reference.shaded);
    }
    return pictures;
}

FolderReport ReportOfFolder(const std::string& folder, const ReferenceComparison& comparison,
    const FolderPictures& pictures, const std::vector<std::uint8_t>& referencePng, const ReferencePictures& reference)
{
    FolderReport report;
    report.folder = folder;
    report.agrees = comparison.AllAgree();
    for (std::size_t i = 0; i < comparison.files.size(); ++i)
        report.files.push_back(ReportOfFile(comparison.files[i], static_cast<int>(i) < comparison.compared));
    if (comparison.refusal.has_value())
        report.notes.push_back(comparison.refusal->message);
    if (pictures.spanFile.state == StagePoints::State::Read) {
        report.pixels = pictures.spans.counts;
        report.unreadableLines = pictures.spanFile.unreadableLines;
        report.outsidePixels = pictures.student.outside;
    }
    const int width = reference.shaded.Width();
    const int height = reference.shaded.Height();
    const auto picture = [&](const char* caption, const Raster& raster) {
        report.pictures.push_back({caption, EncodePng(raster.Rows()).value_or(std::vector<std::uint8_t>{}), width, height});
    };
    report.pictures.push_back({"Reference", referencePng, width, height});
    picture("Student", pictures.student.picture);
    picture("Difference", pictures.spans.picture);
    return report;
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
    if (file.unreadableLines > 0)
        sentences.push_back(std::string(fileName) + ": " + GroupedNumber(file.unreadableLines)
            + (file.unreadableLines == 1 ? " line is" : " lines are") + " no point and not painted; the first is "
            + path + ":" + std::to_string(file.firstUnreadableLine) + ":");
    if (outside > 0)
        sentences.push_back(std::string(fileName) + ": " + GroupedNumber(outside)
            + (outside == 1 ? " point lies" : " points lie") + " outside the client area and "
            + (outside == 1 ? "is" : "are") + " not painted");
    return sentences;
}
