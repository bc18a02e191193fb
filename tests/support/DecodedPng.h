// A PNG file read back with libspng, for the tests that check what a
// picture holds: its size and every pixel as 0xFFRRGGBB.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Nothing when the bytes are no PNG file libspng reads.
std::optional<DecodedPng> DecodePng(const std::vector<std::uint8_t>& file);
