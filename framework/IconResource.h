// Icons by resource number.
#pragma once

#include <QIcon>

// The icon with this resource number, or a null icon while there is none.
// Icons are Qt resources named ":/icons/<number>" (any image format Qt
// reads, an .ico with several sizes included).
QIcon FindIconResource(unsigned id);
