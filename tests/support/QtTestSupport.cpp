/*
 * Compares colour alone: the mask drops the alpha byte, so 0x00FFFFFF counts as white too.
 */
#include "tests/support/QtTestSupport.h"

int CountNonWhitePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                ++count;
    return count;
}
