#include "grading/LineNumbers.h"

#include "grading/StageLineNumbers.h"

#include <charconv>

namespace grading {

// This is not NumberEnd's reading of a number, and is kept apart on
// purpose: NumberEnd takes an exponent into the number ("3.02057e-01" is
// one number), where this reads "3.02057" and "-01", two. The diagnoses
// count a line's numbers to know what the line is (a span line holds four),
// and their patterns compare the numbers one by one with their printed
// decimals, so reading an exponent here would change what they find in a
// file printed with "%e".
std::size_t NumbersOf(std::string_view line, std::span<LineNumber> numbers)
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < line.size()) {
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
        if (at + 1 < line.size() && line[at] == '.' && IsDigit(line[at + 1])) {
            ++at;
            while (at < line.size() && IsDigit(line[at])) {
                ++at;
                ++decimals;
            }
        }
        if (count < numbers.size()) {
            LineNumber& number = numbers[count];
            number.text = line.substr(start, at - start);
            number.decimals = decimals;
            const char* first = number.text.data() + (number.text.front() == '+' ? 1 : 0);
            std::from_chars(first, number.text.data() + number.text.size(), number.value);
        }
        ++count;
    }
    return count;
}

}  // namespace grading
