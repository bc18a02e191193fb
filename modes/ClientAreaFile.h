// Saving the client area as a PNG file that is replaced whole or not at all.
#pragma once

#include <optional>
#include <string>

class QImage;

namespace modes {

// Writes `image` to a temporary file beside `path` and puts it in `path`'s
// place as the stage files are put, or to standard output when `path` is
// "-". A symbolic link, a device, a FIFO or a socket in the file's place is
// refused and left. Returns why the picture could not be written, if it
// could not; the previous file is then unchanged.
std::optional<std::string> SavePicture(const QImage& image, const std::string& path);

}  // namespace modes
