#include "core/text/MessageText.h"

#include <array>
#include <charconv>

namespace {

bool IsControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7f;
}

void AppendEscaped(std::string& out, unsigned char byte)
{
    switch (byte) {
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        break;
    }
    constexpr std::string_view digits = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}

// The length of the part shown: at most `most` bytes, not ending inside a
// UTF-8 sequence.
std::size_t ShownLength(std::string_view value, std::size_t most)
{
    if (value.size() <= most)
        return value.size();
    std::size_t length = most;
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xc0) == 0x80)
        --length;
    return length;
}

std::string SizeText(std::size_t size)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), size);
    return {buffer.data(), result.ptr};
}

}  // namespace

std::string QuotedForMessage(std::string_view value, std::size_t shownLength)
{
    const std::size_t shown = ShownLength(value, shownLength);
    std::string out = "\"";
    for (const char character : value.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsControl(byte))
            AppendEscaped(out, byte);
        else
            out += character;
    }
    if (shown == value.size())
        return out + '"';
    out += "...\" (";
    out += SizeText(value.size());
    out += " bytes)";
    return out;
}
