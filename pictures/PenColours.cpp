/*
 * Builds a table of one colour per pen by passing the scene's red, green and blue through
 * RampByte.
 */
#include "pictures/PenColours.h"

#include "pictures/Raster.h"

namespace pictures {

PenColours MakePenColours(const InputRecord& scene)
{
    PenColours colours{};
    for (int i = 0; i < kPenCount; ++i)
        colours[static_cast<std::size_t>(i)] =
            Rgb(RampByte(i, scene.red), RampByte(i, scene.green), RampByte(i, scene.blue));
    return colours;
}

}  // namespace pictures
