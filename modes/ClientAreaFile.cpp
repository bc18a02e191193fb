/*
 * Encodes an image in memory and passes the result, even an empty one, on to be saved.
 */
#include "modes/ClientAreaFile.h"

#include "modes/ClientAreaPng.h"
#include "pictures/PictureFile.h"

using namespace pictures;

namespace modes {

std::optional<std::string> SavePicture(const QImage& image, const std::string& path)
{
    return SaveEncodedPicture(EncodePng(image), path);
}

}  // namespace modes
