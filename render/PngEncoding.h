// Encoding a client-area picture as a PNG file in memory, fast enough that
// saving a full-HD picture costs a few milliseconds: the shaded pictures
// have a few hundred colours at most, long runs of one colour along a row,
// and no alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class QImage;

// The bytes of a PNG file that reads back as `image`, pixel for pixel, with
// every pixel opaque: an indexed-colour PNG when the image has at most 256
// colours, an 8-bit RGB one otherwise. Empty when the encoder fails (out of
// memory, or an image too large for a PNG).
std::optional<std::vector<std::uint8_t>> EncodePng(const QImage& image);
