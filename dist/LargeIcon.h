// The program's icon drawn for the large sizes of the icon theme (128 and
// 256 pixels), where the 16-colour pictures of icon 128 would show their
// pixels: the same shaded triangle lit from its lower left, with the same
// corners and vertex intensities, here shaded smoothly, with a smooth
// outline and a round yellow light.
#pragma once

#include <QImage>

QImage DrawLargeIcon(int size);
