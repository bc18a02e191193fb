#include "core/text/MessageText.h"

#include <cstdint>
#include <optional>

namespace core {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

void AppendHex(std::string& out, std::uint32_t value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xf];
}

// One byte that is shown by its name or number rather than as itself.
void AppendEscapedByte(std::string& out, unsigned char byte)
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
    case '\\':
        out += "\\\\";
        return;
    case '"':
        out += "\\\"";
        return;
    default:
        out += "\\x";
        AppendHex(out, byte, 2);
    }
}

bool IsSpelledOutByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7f || byte == '\\' || byte == '"';
}

// Characters a terminal takes as the start of a control sequence (the C1
// controls), that change the order in which the rest of a line is shown
// (the bidirectional formatting characters), or that are not seen at all
// (the byte-order mark, which also serves as a zero-width space).
bool IsSpelledOutCharacter(std::uint32_t code)
{
    return (code >= 0x80 && code <= 0x9f) || code == 0x061c || code == 0x200e || code == 0x200f
        || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) || code == 0xfeff;
}

struct Utf8Character {
    std::uint32_t code;
    std::size_t length;
};

// The well-formed UTF-8 character at the start of `text` (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), if there is one.
std::optional<Utf8Character> DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, code = lead & 0x1fu, lowest = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, code = lead & 0x0fu, lowest = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, code = lead & 0x07u, lowest = 0x10000;
    else
        return std::nullopt;
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0u) != 0x80u)
            return std::nullopt;
        code = (code << 6) | (next & 0x3fu);
    }
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return std::nullopt;
    return Utf8Character{code, length};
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

// The ASCII part of the message form; bytes from 0x80 up pass unchanged.
std::string AsciiEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsSpelledOutByte(byte))
            AppendEscapedByte(out, byte);
        else
            out += c;
    }
    return out;
}

std::string Escaped(std::string_view text)
{
    return SpelledOutBeyondAscii(AsciiEscaped(text));
}

std::string Shortened(std::string_view value, std::size_t shownLength, std::string_view quote)
{
    const std::size_t shown = ShownLength(value, shownLength);
    std::string out(quote);
    out += Escaped(value.substr(0, shown));
    if (shown == value.size())
        return out += quote;
    out += "...";
    out += quote;
    out += " (";
    out += std::to_string(value.size());
    out += " bytes)";
    return out;
}

}  // namespace

std::string SpelledOutBeyondAscii(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            out += text[at];
            ++at;
            continue;
        }
        const std::optional<Utf8Character> character = DecodeUtf8(text.substr(at));
        if (!character.has_value()) {
            out += "\\x";
            AppendHex(out, byte, 2);
            ++at;
        } else if (IsSpelledOutCharacter(character->code)) {
            out += "\\u";
            AppendHex(out, character->code, 4);
            at += character->length;
        } else {
            out += text.substr(at, character->length);
            at += character->length;
        }
    }
    return out;
}

std::string QuotedForMessage(std::string_view value, std::size_t shownLength)
{
    return Shortened(value, shownLength, "\"");
}

std::string PathForMessage(std::string_view path)
{
    return Shortened(path, kShownPathLength, "");
}

}  // namespace core
