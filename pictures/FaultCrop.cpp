/*
 * Finds the window of a difference picture that holds the most fault pixels and magnifies it, and
 * thickens faults so that thin ones survive shrinking. IsFault is the one test of what counts,
 * shared by the count, the search and the widening. The search builds a table of running sums
 * once, then tries a window of fixed size at every position.
 */
#include "pictures/FaultCrop.h"

#include "pictures/DifferencePicture.h"

#include <algorithm>
#include <vector>

namespace pictures {

bool IsFault(std::uint32_t colour)
{
    return colour == kMissingColour || colour == kWrongPenColour || colour == kExtraColour;
}

std::int64_t FaultCount(const Raster& difference)
{
    std::int64_t faults = 0;
    for (int y = 0; y < difference.Height(); ++y)
        for (int x = 0; x < difference.Width(); ++x)
            faults += IsFault(difference.At(x, y)) ? 1 : 0;
    return faults;
}

namespace {

// Faults summed over the rectangle from (0, 0) to each pixel, so that any
// window's count takes four look-ups.
class FaultSums {
public:
    explicit FaultSums(const Raster& difference)
        : m_width(difference.Width() + 1)
        , m_sums(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(difference.Height() + 1), 0)
    {
        // Rows and columns ascend because each entry is built from its left, upper and upper-left
        // neighbours. The upper-left sum is part of both others, so it is taken away once. Row 0
        // and column 0 stay zero, which spares the picture's edge a special case.
        for (int y = 0; y < difference.Height(); ++y)
            for (int x = 0; x < difference.Width(); ++x)
                At(x + 1, y + 1) = (IsFault(difference.At(x, y)) ? 1 : 0) + At(x, y + 1) + At(x + 1, y) - At(x, y);
    }

    std::int64_t In(const PictureFrame& window) const
    {
        // Right and bottom are exclusive: the window {2, 1, 3, 2} reads the corners (5, 3), (2,
        // 3), (5, 1) and (2, 1).
        const int right = window.left + window.width;
        const int bottom = window.top + window.height;
        return Get(right, bottom) - Get(window.left, bottom) - Get(right, window.top) + Get(window.left, window.top);
    }

private:
    std::int64_t& At(int x, int y) { return m_sums[Index(x, y)]; }
    std::int64_t Get(int x, int y) const { return m_sums[Index(x, y)]; }
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    // Must stay declared before m_sums, whose size is computed from it during construction.
    int m_width;
    std::vector<std::int64_t> m_sums;
};

Raster Magnified(const Raster& picture, const PictureFrame& window, int scale)
{
    Raster magnified(window.width * scale, window.height * scale);
    // Integer division repeats each source pixel: at scale 4, x from 0 to 3 reads the window's
    // first column and x = 4 the second.
    for (int y = 0; y < magnified.Height(); ++y)
        for (int x = 0; x < magnified.Width(); ++x)
            magnified.Set(x, y, picture.At(window.left + x / scale, window.top + y / scale));
    return magnified;
}

}  // namespace

std::optional<FaultCrop> CropOfFaults(const Raster& difference, int side, int scale)
{
    if (difference.Width() <= side && difference.Height() <= side)
        return std::nullopt;
    const FaultSums sums(difference);
    // Each side is capped on its own: a 100 by 10 picture with side 40 gets a 40 by 10 window that
    // moves only sideways.
    const int width = std::min(side, difference.Width());
    const int height = std::min(side, difference.Height());
    PictureFrame best{0, 0, width, height};
    std::int64_t most = 0;
    for (int top = 0; top + height <= difference.Height(); ++top) {
        for (int left = 0; left + width <= difference.Width(); ++left) {
            const PictureFrame window{left, top, width, height};
            // Strictly more, so that of equal windows the topmost, then the leftmost, is kept.
            if (const std::int64_t faults = sums.In(window); faults > most) {
                most = faults;
                best = window;
            }
        }
    }
    if (most == 0)
        return std::nullopt;
    return FaultCrop{best, Magnified(difference, best, scale), scale, most};
}

Raster WidenedFaults(const Raster& difference)
{
    // Faults are read from the original and written to the copy; testing the copy would let
    // widened pixels widen again. Where faults of two colours share a neighbour, the later one in
    // row order colours it.
    Raster widened = difference;
    for (int y = 0; y < difference.Height(); ++y) {
        for (int x = 0; x < difference.Width(); ++x) {
            const std::uint32_t colour = difference.At(x, y);
            if (!IsFault(colour))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (difference.Contains(x + dx, y + dy) && !IsFault(difference.At(x + dx, y + dy)))
                        widened.Set(x + dx, y + dy, colour);
        }
    }
    return widened;
}

}  // namespace pictures
