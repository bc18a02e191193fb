// Numbers as text for messages and tooltips: the stage files' own digits
// for integers and six-decimal reals, and the shortest text that reads back
// as the same real for values a user typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

std::string IntText(std::int64_t value);     // as "%i" writes it: "-42"
std::string FixedText(double value);         // as "%f" writes it in the C locale: "0.302057"
// The shortest text that reads back as exactly `value`: 300 is "300", 0.1
// is "0.1" and the largest double "1.7976931348623157e+308". What a scene
// file is written with, so that every scene written reads back the same.
std::string ShortestRealText(double value);

// A count for the human reports, its digits grouped in threes: "15,048".
// The stage files and the gradebook keep plain digits.
std::string GroupedNumber(std::int64_t value);

// A count with its noun: "1 line", "15,048 lines".
std::string Counted(std::int64_t count, std::string_view one, std::string_view many);

}  // namespace core
