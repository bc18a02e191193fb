// Writes the program's icon (icon 128, the window's own) as the PNG files
// of the hicolor icon theme, so the desktop shows the pixels the window
// shows:
//
//   tintrax_theme_icons DIR    writes DIR/NxN/apps/tintrax.png
//
// for N = 16, 32, 48, 64, 128 and 256. The icon holds pictures of 16 and
// 32 pixels; 48 and 64 are the largest picture whose side divides them,
// each of its pixels made a square of whole pixels (48 from 16, 64 from
// 32), so no pixel is blurred or dropped. At 128 and 256 those squares
// would be blocks, so these sizes are drawn for themselves (LargeIcon.h).
// Exits with 1 when a file cannot be written.
#include "dist/LargeIcon.h"
#include "framework/IconResource.h"
#include "framework/ResourceSet.h"
#include "res/TintraxResources.h"
#include "res/resource.h"

#include <QDir>
#include <QImage>

#include <array>
#include <iostream>
#include <vector>

namespace {

constexpr std::array kThemeSizes{16, 32, 48, 64, 128, 256};
// From this size on the icon is drawn rather than scaled up.
constexpr int kFirstDrawnSize = 128;

// The largest picture whose side divides `size`, scaled up to it by whole
// pixels; a null image when no side divides it.
QImage PictureAtSize(const std::vector<QImage>& pictures, int size)
{
    const QImage* best = nullptr;
    for (const QImage& picture : pictures)
        if (size % picture.width() == 0 && (best == nullptr || picture.width() > best->width()))
            best = &picture;
    if (best == nullptr)
        return {};
    return best->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tintrax_theme_icons DIR\n";
        return 2;
    }
    AfxSetResources(TintraxResources());
    const IconResource* icon = AfxFindIcon(IDR_MAINFRAME);
    if (icon == nullptr) {
        std::cerr << "tintrax_theme_icons: the program has no icon\n";
        return 1;
    }
    std::vector<QImage> pictures;
    for (const char* const* image : icon->images)
        pictures.emplace_back(image);

    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int size : kThemeSizes) {
        const QString folder = QString("%1x%1/apps").arg(size);
        const QString file = root.filePath(folder + "/tintrax.png");
        const QImage picture = size >= kFirstDrawnSize ? DrawLargeIcon(size) : PictureAtSize(pictures, size);
        if (picture.isNull() || !root.mkpath(folder) || !picture.save(file, "PNG")) {
            std::cerr << "tintrax_theme_icons: cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
