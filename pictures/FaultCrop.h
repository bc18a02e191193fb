// Pictures that show a difference of a few pixels at the size a page shows
// them. A difference picture shrunk to a card's width loses a line one
// pixel wide (each row's last pixel missing is one purple pixel per row at
// the triangle's edge), so the page adds a magnified crop of the place
// where the differing pixels are densest, and draws the whole picture with
// few differing pixels widened. Both are the page's own: the difference
// picture --diff-png saves stays as it is.
#pragma once

#include "pictures/PictureFrame.h"
#include "pictures/Raster.h"

#include <cstdint>
#include <optional>

namespace pictures {

// Whether a difference picture's pixel marks a fault: missing, extra or in
// a wrong pen.
bool IsFault(std::uint32_t colour);

std::int64_t FaultCount(const Raster& difference);

struct FaultCrop {
    PictureFrame window;  // in the difference picture's own pixels
    Raster magnified;     // each pixel a `scale` by `scale` square
    int scale = 1;
    std::int64_t faults = 0;  // in the window
};

// The `side` by `side` window (or less, in a smaller picture) holding the
// most faults, magnified `scale` times, nearest neighbour. Nothing when the
// picture has no fault, or is no larger than the window.
std::optional<FaultCrop> CropOfFaults(const Raster& difference, int side, int scale);

// The picture with every fault also drawn over those of its eight
// neighbours that are no fault, so that a line of single pixels stays
// visible when the picture is shown at a third of its size.
Raster WidenedFaults(const Raster& difference);

}  // namespace pictures
