// Saving a picture as a PNG file that is replaced whole or not at all.
#pragma once

#include "pictures/Raster.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pictures {

// Writes the encoded picture to a temporary file beside `path` and puts it
// in `path`'s place as the stage files are put, or to standard output when
// `path` is "-". A symbolic link, a device, a FIFO or a socket in the
// file's place is refused and left. Returns why the picture could not be
// written, if it could not (also when `encoded` is empty: the encoder
// failed); the previous file is then unchanged.
std::optional<std::string> SaveEncodedPicture(const std::optional<std::vector<std::uint8_t>>& encoded,
    const std::string& path);

std::optional<std::string> SaveRaster(const Raster& picture, const std::string& path);

}  // namespace pictures
