// Numbers as text for messages and tooltips: the stage files' own digits
// for integers and six-decimal reals, and the shortest text that reads back
// as the same real for values a user typed.
#pragma once

#include <cstdint>
#include <string>

std::string IntText(std::int64_t value);     // as "%i" writes it: "-42"
std::string FixedText(double value);         // as "%f" writes it in the C locale: "0.302057"
std::string ShortestRealText(double value);  // "1e+16", "0.1", "inf"
