/*
 * Scans a line once from left to right and cuts out its numbers, with no state kept between calls.
 */
#include "grading/LineNumbers.h"

#include <charconv>

namespace grading {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::size_t NumbersOf(std::string_view line, std::span<LineNumber> numbers)
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        // A sign belongs to the number only right before a digit: "- 3" gives 3, "5-3" gives 5 and
        // -3.
        const bool signedNumber = (line[at] == '-' || line[at] == '+') && at + 1 < line.size() && IsDigit(line[at + 1]);
        if (!signedNumber && !IsDigit(line[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        at += signedNumber ? 1 : 0;
        while (at < line.size() && IsDigit(line[at]))
            ++at;
        int decimals = 0;
        // A point with no digit after it stays outside, so "300." is 300 with no decimals.
        if (at + 1 < line.size() && line[at] == '.' && IsDigit(line[at + 1])) {
            ++at;
            while (at < line.size() && IsDigit(line[at])) {
                ++at;
                ++decimals;
            }
        }
        // Numbers beyond the span are still counted, so the result can exceed its size.
        if (count < numbers.size()) {
            LineNumber& number = numbers[count];
            number.text = line.substr(start, at - start);
            number.decimals = decimals;
            // from_chars takes a minus sign but no plus.
            const char* first = number.text.data() + (number.text.front() == '+' ? 1 : 0);
            std::from_chars(first, number.text.data() + number.text.size(), number.value);
        }
        ++count;
    }
    return count;
}

}  // namespace grading
