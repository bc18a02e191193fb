// How the view shows its picture magnified: by a whole factor, each picture
// pixel a square block of factor x factor screen pixels, and the magnified
// picture moved so that the part under the viewport shows. The picture
// itself stays one client pixel per picture pixel; only the showing
// changes. Screen positions are the view widget's, picture positions are
// client pixels.
#pragma once

#include <array>
#include <cstdint>

class PictureZoom {
public:
    // The factors the zoom steps through.
    static constexpr std::array kFactors{1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
    // From this factor up the pixels are drawn with a grid between them.
    static constexpr int kGridFactor = 8;

    int Factor() const { return m_factor; }
    // The magnified picture's pixel at the viewport's top left corner.
    std::int64_t OffsetX() const { return m_offsetX; }
    std::int64_t OffsetY() const { return m_offsetY; }

    // The picture's and the viewport's size; the offset is kept in range.
    void SetSizes(int pictureWidth, int pictureHeight, int viewportWidth, int viewportHeight);

    // The factor `steps` places up (or down, when negative) the list,
    // stopping at its ends.
    static int SteppedFactor(int factor, int steps);

    // Changes the factor so that the picture point under the screen
    // position stays under it, as far as the picture's edges allow. A
    // factor outside the list's range is brought into it.
    void ZoomAbout(int factor, std::int64_t screenX, std::int64_t screenY);
    // Zooms about the viewport's centre.
    void ZoomAboutCentre(int factor);

    // Moves the magnified picture by whole screen pixels, within its edges:
    // a positive dx shows more of the picture's right side.
    void ScrollBy(std::int64_t dx, std::int64_t dy);

    // The client pixel shown at a screen position. Positions outside the
    // viewport map as if the picture went on.
    std::int64_t ClientX(std::int64_t screenX) const { return FloorDivide(screenX + m_offsetX, m_factor); }
    std::int64_t ClientY(std::int64_t screenY) const { return FloorDivide(screenY + m_offsetY, m_factor); }
    // Where a client pixel's block starts on the screen.
    std::int64_t ScreenX(std::int64_t clientX) const { return clientX * m_factor - m_offsetX; }
    std::int64_t ScreenY(std::int64_t clientY) const { return clientY * m_factor - m_offsetY; }

private:
    static std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor);
    // Keeps the viewport inside the magnified picture.
    void ClampOffset();

    int m_factor = 1;
    std::int64_t m_offsetX = 0;
    std::int64_t m_offsetY = 0;
    std::int64_t m_pictureWidth = 0;
    std::int64_t m_pictureHeight = 0;
    std::int64_t m_viewportWidth = 0;
    std::int64_t m_viewportHeight = 0;
};
