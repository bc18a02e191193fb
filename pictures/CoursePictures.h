// The pictures of a comparison: the reference's, made once for the scene,
// and for each student's folder its own picture and where it differs.
#pragma once

#include "core/comparison/ClassGrade.h"

#include "core/comparison/ReferenceComparison.h"
#include "pictures/ClassReport.h"
#include "pictures/DifferencePicture.h"
#include "pictures/PenColours.h"
#include "pictures/PictureFrame.h"
#include "pictures/PointPicture.h"
#include "pictures/StagePoints.h"

#include <optional>
#include <string>
#include <vector>

struct ReferencePictures {
    PenColours pens;
    std::vector<PenPoint> spans;
    Raster shaded;  // the reference's koncni.out painted
    PixelPairing spanPairing;
    PixelPairing outlinePairing;
    FrameBuilder frame;  // around the reference's pixels
};

// From the scene tables as the comparison leaves them, once it has run the
// stages for `scene`.
ReferencePictures MakeReferencePictures(const InputRecord& scene, int width, int height);

struct FolderPictures {
    PictureFrame shown;          // the part of the client area the pictures hold
    PictureFrame frame;          // around the pixels the reference or the student paints
    StagePoints spanFile;        // the student's koncni.out
    PaintedPoints student;       // painted as the program paints it
    DifferencePicture spans;     // paired with the reference's pixels
    StagePoints outlineFile;     // the student's Tintrax.out, when asked for
    std::optional<DifferencePicture> outline;
};

// Paints a koncni.out's points and pairs them with the reference's. With
// `wholeArea` the pictures hold the whole client area, otherwise only the
// frame around the pixels that the reference or the student paints
// (FramedAround).
FolderPictures PictureSpans(StagePoints spanFile, const ReferencePictures& reference, bool wholeArea);

// Reads the folder's koncni.out (and, with `withOutline`, Tintrax.out),
// where the comparison found them, and pairs its pixels with the
// reference's, as PictureSpans does.
FolderPictures PictureFolder(const FolderGrade& grade, const ReferencePictures& reference, bool withOutline,
    bool wholeArea);

// Where the comparison read the folder's stage file `index` (in the stages'
// order): under its own name, or under the name it was found as.
std::string FoundPath(const FolderGrade& grade, std::size_t index);

// The reference's shaded picture in the frame around its own pixels, the
// frame of most rows, encoded once for all of them.
struct FramedReference {
    PictureFrame frame;
    PngBytes png;
};

FramedReference FrameReference(const ReferencePictures& reference);

// One row of the class report: the folder's verdicts, what went wrong with
// the submission, and the first differences.
FolderReport RowOfGrade(const FolderGrade& grade);

// The row's pixel counts.
void AddPixelCounts(FolderReport& report, const FolderPictures& pictures);

// The row's pictures, each in the frame around the
// reference's and the student's pixels: the reference's, the student's and
// where they differ, and a magnified crop of where most differences are.
void AddPictures(FolderReport& report, const FolderPictures& pictures, const ReferencePictures& reference,
    const FramedReference& framedReference);

// The folder's own name, without the path it was given with: "alice" for
// "class/alice/".
std::string StudentName(const std::string& folder);

// "koncni.out: 22,400 pixels right, 99 in a wrong pen, 0 missing, 0 extra"
std::string PairingSentence(const char* fileName, const PixelCounts& counts);

// What could not be painted of a file read from `path`: its lines that are
// no point (with the first one's "FILE:LINE:"), and its points outside the
// client area. Nothing when all of it was painted.
std::vector<std::string> ReadingSentences(const char* fileName, const std::string& path, const StagePoints& file,
    std::int64_t outside);
