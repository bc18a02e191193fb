/*
 * Turns a student's point files into pictures. The folder is scanned once, and that scan serves
 * the span file first and then, when asked for, the outline file. Both take the same path of
 * reading, painting, describing and saving, and differ only in file index, reader function and
 * target path. A failure ends its own picture alone, and the result combines the two.
 */
#include "modes/DrawMode.h"

#include "core/files/RetryingCalls.h"
#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "core/text/Tell.h"
#include "grading/StageLineMeaning.h"
#include "grading/SubmissionFolder.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureTarget.h"
#include "pictures/PointPicture.h"
#include "pictures/SubmissionPictures.h"

#include <string>

using namespace core;
using namespace grading;
using namespace pictures;

namespace modes {

namespace {

using PointReader = StagePoints (*)(const OpenedForReading&, std::int64_t);

// Paints one stage file into one picture and tells how it went. The file is
// found as --compare finds it: under another case, another extension, or
// a folder or a few deeper.
bool DrawFile(const DrawRequest& request, const SubmissionFiles& folder, std::size_t index, PointReader read,
    const std::string& picturePath, std::ostream& out, std::ostream& errors)
{
    const char* fileName = kStageFileNames[index];
    const std::string& path = folder.paths[index];
    const StagePoints file = read(OpenStageFile(folder, index), PointFileReadLimit(request.width, request.height));
    // Leaves before anything is painted or saved, so the picture's path is not touched; the reason
    // is added only when the state is something other than missing.
    if (file.state != StagePoints::State::Read) {
        // Appended piece by piece for GCC 12 (see tintrax_warnings in CMakeLists.txt).
        std::string message = QuotedForMessage(path, kShownPathLength);
        message += file.state == StagePoints::State::Missing ? " is missing" : " cannot be read: " + file.reason;
        message += "; ";
        message += QuotedForMessage(picturePath, kShownPathLength);
        message += " was not painted.";
        Tell(errors, message);
        return false;
    }
    const PaintedPoints painted = PaintPoints(file.points, MakePenColours(request.scene), request.width, request.height);
    // The count told leaves out the points that fell outside the client area: 1200 points read
    // with 5 outside are told as 1195.
    out << fileName << ": " << Counted(file.lines, "line", "lines") << ", "
        << GroupedNumber(static_cast<std::int64_t>(file.points.size()) - painted.outside) << " points painted on "
        << request.width << "x" << request.height << " pixels\n";
    for (const std::string& sentence : ReadingSentences(fileName, path, file, painted.outside))
        out << sentence << "\n";
    if (const auto error = SaveRaster(painted.picture, picturePath)) {
        Tell(errors, *error);
        return false;
    }
    out << "Picture written: " << (IsStandardOutputName(picturePath) ? "standard output" : PathForMessage(picturePath))
        << "\n";
    return true;
}

}  // namespace

bool DrawFolder(const DrawRequest& request, std::ostream& out, std::ostream& errors)
{
    const SubmissionFiles folder = ScanSubmission(request.folder);
    PointReader spans = ReadSpanPoints;
    PointReader outline = ReadOutlinePoints;
    bool written = DrawFile(request, folder, kSpanFileIndex, spans, request.png, out, errors);
    // The call stands left of && so that the outline is still painted when the shaded picture
    // failed; the other way round, a false `written` would skip it.
    if (!request.outlinePng.empty())
        written = DrawFile(request, folder, kOutlineFileIndex, outline, request.outlinePng, out, errors) && written;
    return written;
}

}  // namespace modes
