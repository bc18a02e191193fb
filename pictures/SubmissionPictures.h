// The pictures of a comparison: the reference's, made once for the scene,
// and for each student's folder its own picture and where it differs.
#pragma once

#include "grading/ClassGrade.h"

#include "grading/ReferenceComparison.h"
#include "pictures/DifferencePicture.h"
#include "pictures/PenColours.h"
#include "pictures/PictureFrame.h"
#include "pictures/PointPicture.h"
#include "pictures/StagePoints.h"

#include <optional>
#include <string>
#include <vector>

namespace pictures {

struct ReferencePictures {
    PenColours pens;
    std::vector<PenPoint> spans;
    Raster shaded;  // the reference's koncni.out painted
    PixelPairing spanPairing;
    PixelPairing outlinePairing;
    FrameBuilder frame;  // around the reference's pixels
};

// From the scene tables as the comparison leaves them, once it has run the
// stages for `scene`, and the outline it kept as traced.
ReferencePictures MakeReferencePictures(
    const InputRecord& scene, const std::vector<ScanPoint>& tracedOutline, int width, int height);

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
FolderPictures PictureFolder(const grading::FolderGrade& grade, const ReferencePictures& reference, bool withOutline,
    bool wholeArea);

// Where the comparison read the folder's stage file `index` (in the stages'
// order): under its own name, or under the name it was found as.
std::string FoundPath(const grading::FolderGrade& grade, std::size_t index);

// The reference's shaded picture in the frame around its own pixels, the
// frame of most rows, encoded once for all of them.
struct FramedReference {
    PictureFrame frame;
    PngBytes png;
};

FramedReference FrameReference(const ReferencePictures& reference);

// The part `frame` of the client area, encoded as PNG, from a picture that
// holds the part `shown` of it; empty when it cannot be encoded.
PngBytes FramedPng(const Raster& picture, const PictureFrame& frame, const PictureFrame& shown);

// The whole client area, the frame of the reference's shaded picture.
PictureFrame WholeArea(const ReferencePictures& reference);

// "koncni.out: 22,400 pixels right, 99 in a wrong pen, 0 missing, 0 extra"
std::string PairingSentence(const char* fileName, const PixelCounts& counts);

// What could not be painted of a file read from `path`: its lines that are
// no point (with the first one's "FILE:LINE:"), and its points outside the
// client area. Nothing when all of it was painted.
std::vector<std::string> ReadingSentences(const char* fileName, const std::string& path, const StagePoints& file,
    std::int64_t outside);

}  // namespace pictures
