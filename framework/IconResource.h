// Icons by resource number. An icon resource holds the same picture at
// several sizes, each image as XPM text (the 16 colours and the
// transparent pixels spelled out one character per pixel).
#pragma once

#include <QIcon>

#include <span>

struct IconResource {
    unsigned id = 0;
    std::span<const char* const* const> images;
};

// The icon resource with this number in the program's resources, or null
// when there is none.
const IconResource* AfxFindIcon(unsigned id);

// The icon with this resource number, every size of it, or a null icon
// while there is none.
QIcon FindIconResource(unsigned id);
