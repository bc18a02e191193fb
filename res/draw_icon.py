#!/usr/bin/env python3
"""Draws icon 128, a small shaded triangle lit from the lower left, as two
16-colour XPM images (32 x 32 and 16 x 16) and prints res/Icons.cpp.

    python3 res/draw_icon.py > res/Icons.cpp

The triangle is shaded as the program shades: intensities at the three
vertices, interpolated across the triangle, here ordered-dithered onto the
four greys of the 16-colour palette. Its edge is black, and a yellow spot
below its left corner stands for the light.
"""

# The 16-colour palette, one character each; a space is transparent.
PALETTE = [
    ("0", "#000000"), ("1", "#800000"), ("2", "#008000"), ("3", "#808000"),
    ("4", "#000080"), ("5", "#800080"), ("6", "#008080"), ("7", "#C0C0C0"),
    ("8", "#808080"), ("9", "#FF0000"), ("a", "#00FF00"), ("b", "#FFFF00"),
    ("c", "#0000FF"), ("d", "#FF00FF"), ("e", "#00FFFF"), ("f", "#FFFFFF"),
]
BLACK, YELLOW = "0", "b"
# The greys from dark to light with the intensity each stands for.
GREYS = [("0", 0.0), ("8", 0.5), ("7", 0.75), ("f", 1.0)]
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]

# Per size: the apex, the left and the right corner, then the light's spot.
SHAPES = {
    32: ([(16.0, 3.0), (1.5, 27.5), (30.5, 27.5)], [(1, 29), (2, 29), (1, 30), (2, 30)]),
    16: ([(8.0, 1.0), (0.5, 13.5), (15.5, 13.5)], [(0, 15), (1, 15)]),
}
# Intensities at the apex, the left and the right corner: those of the
# built-in triangle and light, rounded.
INTENSITIES = (0.30, 0.94, 0.23)


def barycentric(p, a, b, c):
    det = (b[1] - c[1]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[1] - c[1])
    wa = ((b[1] - c[1]) * (p[0] - c[0]) + (c[0] - b[0]) * (p[1] - c[1])) / det
    wb = ((c[1] - a[1]) * (p[0] - c[0]) + (a[0] - c[0]) * (p[1] - c[1])) / det
    return wa, wb, 1.0 - wa - wb


def inside(size, x, y):
    if not (0 <= x < size and 0 <= y < size):
        return False
    return min(barycentric((x + 0.5, y + 0.5), *SHAPES[size][0])) >= 0.0


def grey(intensity, x, y):
    """Ordered dithering between the two greys around the intensity."""
    threshold = (BAYER[y % 4][x % 4] + 0.5) / 16
    for (dark, low), (light, high) in zip(GREYS, GREYS[1:]):
        if intensity <= high:
            return light if (intensity - low) / (high - low) > threshold else dark
    return GREYS[-1][0]


def draw(size):
    corners, light = SHAPES[size]
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            if (x, y) in light:
                row += YELLOW
            elif not inside(size, x, y):
                row += " "
            elif not all(inside(size, x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row += BLACK
            else:
                weights = barycentric((x + 0.5, y + 0.5), *corners)
                row += grey(sum(w * i for w, i in zip(weights, INTENSITIES)), x, y)
        rows.append(row)
    return rows


def xpm(name, size):
    lines = [f'"{size} {size} {len(PALETTE) + 1} 1",', '"  c None",']
    lines += [f'"{char} c {colour}",' for char, colour in PALETTE]
    lines += [f'"{row}",' for row in draw(size)]
    lines[-1] = lines[-1].rstrip(",")
    body = "\n".join("    " + line for line in lines)
    return f"const char* const {name}[] = {{\n{body}\n}};\n"


print(f"""// Icon 128: the main window's icon and the About box's picture, a small
// shaded triangle in two sizes of 16 colours each. Drawn by draw_icon.py
// beside this file; run it again rather than editing the pictures here.
#include "IconResource.h"
#include "resource.h"

#include <array>

namespace {{

{xpm("kTriangle32", 32)}
{xpm("kTriangle16", 16)}
constexpr std::array<const char* const*, 2> kMainFrameImages{{kTriangle32, kTriangle16}};

constexpr IconResource kMainFrameIcon{{IDR_MAINFRAME, kMainFrameImages}};

constexpr std::array kIcons{{&kMainFrameIcon}};

}}  // namespace

const IconResource* AfxFindIcon(unsigned id)
{{
    for (const IconResource* icon : kIcons)
        if (icon->id == id)
            return icon;
    return nullptr;
}}""")
