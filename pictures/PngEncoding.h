// Encoding a picture as a PNG file in memory, fast enough that saving a
// full-HD picture costs a few milliseconds: the shaded pictures have a few
// hundred colours at most, long runs of one colour along a row, and no
// alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pictures {

// Rows of pixels held elsewhere, each pixel 0xAARRGGBB (the alpha byte is
// ignored, as every pixel is written opaque): `stride` pixels from the
// start of one row to the start of the next.
struct PixelRows {
    const std::uint32_t* first = nullptr;
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t stride = 0;
};

// The bytes of a PNG file that reads back as `rows`, pixel for pixel, with
// every pixel opaque: an indexed-colour PNG when the picture has at most
// 256 colours, an 8-bit RGB one otherwise. Empty when the encoder fails
// (out of memory, or a picture too large for a PNG).
std::optional<std::vector<std::uint8_t>> EncodePng(const PixelRows& rows);

// A PNG file's bytes shared by whatever shows them: a page shows the
// reference's picture in many places and holds it once.
using PngBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// EncodePng's bytes, shared; no bytes when the encoder fails.
PngBytes SharedPng(const PixelRows& rows);

}  // namespace pictures
