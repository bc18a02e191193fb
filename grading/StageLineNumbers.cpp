/*
 * Finds where a number ends in a line, converts that text to a double and compares two doubles. A
 * caller first checks that NumberEnd moved past its start, then cuts out the text for NumberValue.
 * Both must get the same decimal point character, or the value stops short at the point.
 */
#include "grading/StageLineNumbers.h"

#include "core/text/Blank.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace core;

namespace grading {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t NumberEnd(std::string_view line, std::size_t at, char point)
{
    std::size_t end = at < line.size() && (line[at] == '-' || line[at] == '+') ? at + 1 : at;
    const std::size_t digits = end;
    while (end < line.size() && IsDigit(line[end]))
        ++end;
    if (end == digits)
        return at;
    if (end + 1 < line.size() && line[end] == point && IsDigit(line[end + 1])) {
        ++end;
        while (end < line.size() && IsDigit(line[end]))
            ++end;
    }
    if (end + 1 < line.size() && (line[end] == 'e' || line[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < line.size() && (line[exponent] == '-' || line[exponent] == '+'))
            ++exponent;
        // The end moves only once an exponent digit is seen, so "3e+" ends after the 3.
        if (exponent < line.size() && IsDigit(line[exponent])) {
            end = exponent;
            while (end < line.size() && IsDigit(line[end]))
                ++end;
        }
    }
    return end;
}

double NumberValue(std::string_view number, char point)
{
    // The copy gives strtod the terminating null that a string_view does not promise.
    std::string text(number);
    for (char& c : text)
        if (c == point)
            c = '.';
    return std::strtod(text.c_str(), nullptr);
}

bool WithinTolerance(double expected, double found, double tolerance)
{
    const double largest = std::max({std::fabs(expected), std::fabs(found), tolerance});
    return std::fabs(expected - found) <= tolerance + 4 * DBL_EPSILON * largest;
}

}  // namespace grading
