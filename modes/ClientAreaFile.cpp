#include "modes/ClientAreaFile.h"

#include "modes/ClientAreaPng.h"
#include "pictures/PictureFile.h"

using namespace pictures;

namespace modes {

core::Result<void> SavePicture(const QImage& image, const std::string& path)
{
    return SaveEncodedPicture(EncodePng(image), path);
}

}  // namespace modes
