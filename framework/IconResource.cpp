/*
 * Gathers all sizes of one picture into a QIcon, which picks a fitting one when drawn.
 */
#include "framework/IconResource.h"

#include <QImage>
#include <QPixmap>

QIcon FindIconResource(unsigned id)
{
    const IconResource* resource = AfxFindIcon(id);
    if (resource == nullptr)
        return {};
    QIcon icon;
    for (const char* const* image : resource->images)
        icon.addPixmap(QPixmap::fromImage(QImage(image)));
    return icon;
}
