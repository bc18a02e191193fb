// What is wrong with one line of a stage file that does not match the line
// expected there, named the way a student would look for the mistake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grading {

// The names of a line's numbers, in order: {"x", "y"}. A number beyond the
// names, or on a line without names, is told by its place ("number 3").
using FieldNames = std::vector<std::string_view>;

enum class LineDifferenceKind {
    Shorter,            // the line is the expected one cut short
    Longer,             // the expected line with more after it
    CommaDecimalPoint,  // "0,297804" where "0.297804" belongs
    LastDigit,          // numbers that differ by one in their last printed digit
    Numbers,            // the same text around numbers of other values
    Swapped,            // two numbers exchanged, all else the same: "x and y swapped"
    Text,               // anything else
};

struct LineDifference {
    LineDifferenceKind kind;
    std::string what;  // e.g. "y differs: 101 expected, 102 found"
    std::string swapped;  // with Swapped: which two, "x and y"
};

// Nothing when `found` is `expected`, or has the same text with every
// decimal number (one with a decimal point) within `tolerance` of the
// expected one. Neither line holds its line end.
std::optional<LineDifference> CompareLine(
    std::string_view expected, std::string_view found, double tolerance, const FieldNames& fields = {});

}  // namespace grading
