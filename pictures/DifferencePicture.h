// Where a student's pixels differ from the reference's, as a picture: the
// reference's shaded picture dimmed, and over it every pixel that either
// side paints, coloured by what became of it. The two sides are paired by
// the pixel's position, not by the line that lists it, so a file with a
// line dropped, a line added or the lines in another order still pairs
// every pixel with its counterpart.
#pragma once

#include "pictures/PictureFrame.h"
#include "pictures/Raster.h"
#include "pictures/StagePoints.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pictures {

// The colours of what became of a pixel, from Okabe and Ito's palette,
// which readers with any common kind of colour blindness tell apart.
inline constexpr std::uint32_t kRightColour = Rgb(86, 180, 233);      // sky blue: the same pen
inline constexpr std::uint32_t kWrongPenColour = Rgb(230, 159, 0);    // orange: another pen
inline constexpr std::uint32_t kMissingColour = Rgb(204, 121, 167);   // reddish purple: not in the student's file
inline constexpr std::uint32_t kExtraColour = Rgb(0, 0, 0);           // black: a pixel the reference leaves alone

// `colour` faded three quarters of the way to white, so that the marked
// pixels stand out over it.
constexpr std::uint32_t Dimmed(std::uint32_t colour)
{
    const auto fade = [colour](int shift) {
        const int channel = static_cast<int>(colour >> shift & 0xFF);
        return static_cast<std::uint8_t>(255 - (255 - channel) / 4);
    };
    return Rgb(fade(16), fade(8), fade(0));
}

// Pixels counted once each, however many lines list them.
struct PixelCounts {
    std::int64_t right = 0;
    std::int64_t wrongPen = 0;
    std::int64_t missing = 0;
    std::int64_t extra = 0;

    bool AllRight() const { return wrongPen == 0 && missing == 0 && extra == 0; }
};

struct DifferencePicture {
    Raster picture;
    PixelCounts counts;
};

// A pixel of the client area, kept by its position so that pairing needs
// no division to find it.
struct ClientPixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The reference's side of the pairing, made once for a class: the pen of
// every pixel the reference paints, and its picture dimmed.
class PixelPairing {
public:
    // `base` is the reference's shaded picture, of the client area's size;
    // points outside it are left out.
    PixelPairing(const std::vector<PenPoint>& reference, const Raster& base);

    // Pairs `found` with the reference by pixel position; where a pixel is
    // listed more than once, the last line counts, as the last one painted
    // is what the window shows. Pens are told apart by the intensity's
    // pen; outline points (intensity 0) are only right, missing or extra.
    // The picture is the part `shown` of the client area (by default all of
    // it), which must hold every pixel either side paints.
    DifferencePicture Compare(const std::vector<PenPoint>& found, std::optional<PictureFrame> shown = std::nullopt) const;

private:
    std::vector<std::int16_t> m_expectedPens;  // by pixel; kNoPen where the reference paints nothing
    std::vector<ClientPixel> m_expectedPixels;  // the pixels the reference paints, each once
    Raster m_dimmed;
};

// One pairing made and used once.
DifferencePicture ComparePixels(const std::vector<PenPoint>& reference, const std::vector<PenPoint>& found,
    const Raster& base);

}  // namespace pictures
