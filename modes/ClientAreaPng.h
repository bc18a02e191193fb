// A client-area picture of Qt encoded as a PNG file in memory, by the
// pictures' own encoder.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class QImage;

namespace modes {

// The bytes of a PNG file that reads back as `image`, pixel for pixel, with
// every pixel opaque: an indexed-colour PNG when the image has at most 256
// colours, an 8-bit RGB one otherwise. Empty when the encoder fails (out of
// memory, or an image too large for a PNG).
std::optional<std::vector<std::uint8_t>> EncodePng(const QImage& image);

}  // namespace modes
