/*
 * Turns numbers into strings: IntText and FixedText wrap NumberText's writers around a stack
 * buffer, while the report counts start from std::to_string and gain commas.
 */
#include "core/text/PlainNumberText.h"

#include "core/text/NumberText.h"

#include <array>
#include <charconv>

namespace core {

std::string IntText(std::int64_t value)
{
    char text[kMaxNumberText];
    return std::string(text, WriteInt(text, value));
}

std::string FixedText(double value)
{
    char text[kMaxNumberText];
    return std::string(text, WriteFixed6(text, value));
}

std::string ShortestRealText(double value)
{
    // The longest shortest form, such as "-2.2250738585072014e-308", takes 24 characters, so the
    // conversion cannot run out of room.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string GroupedNumber(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        // A comma goes in where a multiple of three digits is left, but not straight after the
        // minus: -123456 becomes "-123,456", not "-,123,456".
        if (i > 0 && digits[i - 1] != '-' && left % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Counted(std::int64_t count, std::string_view one, std::string_view many)
{
    return GroupedNumber(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace core
