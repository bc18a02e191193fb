/*
 * Brings an image to 32-bit pixels and lets the pictures' encoder work on those rows. A null
 * image, a failed conversion and exhausted memory all end as an empty result, not as an exception.
 */
#include "modes/ClientAreaPng.h"

#include "pictures/PngEncoding.h"

#include <QImage>

#include <new>

using namespace pictures;

namespace modes {

std::optional<std::vector<std::uint8_t>> EncodePng(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    try {
        const QImage opaque =
            image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
        if (opaque.isNull())
            return std::nullopt;
        // The stride is counted in pixels, so bytesPerLine is divided by 4: 1600 bytes give 400.
        // The rows point into `opaque`, which must live until the encoder returns.
        const PixelRows rows{reinterpret_cast<const std::uint32_t*>(opaque.constBits()),
            static_cast<std::size_t>(opaque.width()), static_cast<std::size_t>(opaque.height()),
            static_cast<std::size_t>(opaque.bytesPerLine()) / sizeof(std::uint32_t)};
        return pictures::EncodePng(rows);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace modes
