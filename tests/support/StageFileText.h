// The stage files read back line by line, for tests that check the picture
// against what the files say was plotted.
#pragma once

#include <filesystem>
#include <vector>

// A point of the outline file, "Tintrax.out": one "x, y" line each.
struct OutlineLine {
    int x = 0;
    int y = 0;
};

// An entry of the span file, "koncni.out": number, column, row and the
// intensity as printed, with six decimals ("nan" reads as NaN).
struct SpanLine {
    int entry = 0;
    int x = 0;
    int y = 0;
    double intensity = 0.0;
};

std::vector<OutlineLine> ReadOutlineFile(const std::filesystem::path& path);
std::vector<SpanLine> ReadSpanFile(const std::filesystem::path& path);
