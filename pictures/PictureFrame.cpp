/*
 * Grows a bounding box over the points of any number of Add calls, which Frame then widens by a
 * margin and cuts off at the area's edges.
 */
#include "pictures/PictureFrame.h"

#include <algorithm>
#include <cstdint>

namespace pictures {

// Left and top start one past the last column and row, so the first point taken in replaces them.
FrameBuilder::FrameBuilder(int areaWidth, int areaHeight)
    : m_areaWidth(areaWidth)
    , m_areaHeight(areaHeight)
    , m_left(areaWidth)
    , m_top(areaHeight)
{
}

void FrameBuilder::Add(const std::vector<PenPoint>& points)
{
    for (const PenPoint& point : points) {
        const std::int64_t x = std::int64_t{point.x} + 1;
        const std::int64_t y = std::int64_t{point.y} + 1;
        if (x < 0 || y < 0 || x >= m_areaWidth || y >= m_areaHeight)
            continue;
        m_left = std::min(m_left, static_cast<int>(x));
        m_right = std::max(m_right, static_cast<int>(x));
        m_top = std::min(m_top, static_cast<int>(y));
        m_bottom = std::max(m_bottom, static_cast<int>(y));
    }
}

PictureFrame FrameBuilder::Frame(int margin) const
{
    if (m_right < 0)
        return {0, 0, m_areaWidth, m_areaHeight};
    const int left = std::max(0, m_left - margin);
    const int top = std::max(0, m_top - margin);
    const int right = std::min(m_areaWidth - 1, m_right + margin);
    const int bottom = std::min(m_areaHeight - 1, m_bottom + margin);
    // Both edges are inclusive, hence the + 1: columns 10 to 14 with margin 2 give left 8 and
    // width 9.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace pictures
