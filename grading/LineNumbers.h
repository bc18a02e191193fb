// The numbers a stage file's line holds, in order, as the diagnoses read
// them: "x = 300, y = 100, z = 0, StRobu = 1" holds 300, 100, 0 and 1. Each
// keeps its text, so that the last printed digit can be told.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace grading {

struct LineNumber {
    double value = 0.0;
    int decimals = 0;        // digits after the decimal point, as printed
    std::string_view text;   // as printed, sign included
};

// Fills `numbers` with the line's numbers, as many as fit; returns how
// many the line holds.
std::size_t NumbersOf(std::string_view line, std::span<LineNumber> numbers);

}  // namespace grading
