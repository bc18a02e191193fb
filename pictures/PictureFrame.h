// The part of the client area a report's small pictures show: the box
// around every pixel that the reference or the student paints, with a
// little white around it. The rest of the client area is background on
// both sides, so leaving it out loses nothing and makes the triangle large
// in a small picture.
#pragma once

#include "pictures/StagePoints.h"

#include <vector>

namespace pictures {

struct PictureFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureFrame&) const = default;
};

class FrameBuilder {
public:
    FrameBuilder(int areaWidth, int areaHeight);

    // Takes in the pixels of the points that lie inside the client area.
    void Add(const std::vector<PenPoint>& points);

    // The box with `margin` pixels around it, within the client area; the
    // whole client area when no point lay inside it.
    PictureFrame Frame(int margin) const;

private:
    int m_areaWidth;
    int m_areaHeight;
    int m_left;
    int m_top;
    int m_right = -1;   // the last column taken in; -1 while none is
    int m_bottom = -1;
};

}  // namespace pictures
