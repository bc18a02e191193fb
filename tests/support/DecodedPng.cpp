/*
 * Decodes PNG bytes held in memory to 8-bit RGB, whatever colour type they use, and packs each
 * pixel into one opaque 32-bit value.
 */
#include "tests/support/DecodedPng.h"

#include <spng.h>

#include <memory>

std::optional<DecodedPng> DecodePng(const std::vector<std::uint8_t>& file)
{
    // The deleter frees the context on every return path.
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), &spng_ctx_free);
    spng_ihdr header{};
    std::size_t size = 0;
    if (context == nullptr || spng_set_png_buffer(context.get(), file.data(), file.size()) != 0
        || spng_get_ihdr(context.get(), &header) != 0
        || spng_decoded_image_size(context.get(), SPNG_FMT_RGB8, &size) != 0)
        return std::nullopt;
    std::vector<std::uint8_t> rgb(size);
    if (spng_decode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_RGB8, 0) != 0)
        return std::nullopt;
    DecodedPng picture{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    // Three bytes make one pixel: a 2 by 1 picture has six, read at i = 0 and i = 3.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        picture.pixels.push_back(0xFF000000u | std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return picture;
}
