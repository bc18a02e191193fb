#include "core/text/PlainNumberText.h"

#include "core/text/NumberText.h"

#include <array>
#include <charconv>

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
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}
