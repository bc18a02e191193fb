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
        AppendByteEscape(out, byte);
    }
}

bool IsSpelledOutByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7f || byte == '\\' || byte == '"';
}

// A range of code points, both ends included.
struct CodeRange {
    std::uint32_t first;
    std::uint32_t last;
};

// Characters a terminal takes as the start of a control sequence (the C1
// controls), that change the order in which the rest of a line is shown
// (the bidirectional formatting characters), that break a line where a
// name should stand whole (the line and paragraph separators), or that are
// not seen at all: the soft hyphen, the zero-width spaces and joiners, the
// word joiner and the invisible operators, the byte-order mark, the
// Mongolian vowel separator, the interlinear annotation marks, the
// variation selectors and the tag characters. Two names that differ only
// by one of these would look the same; spelled out, they never do.
constexpr CodeRange kSpelledOutCharacters[] = {
    {0x0080, 0x009f},    // C1 controls
    {0x00ad, 0x00ad},    // soft hyphen
    {0x034f, 0x034f},    // combining grapheme joiner
    {0x061c, 0x061c},    // Arabic letter mark
    {0x115f, 0x1160},    // Hangul fillers
    {0x17b4, 0x17b5},    // Khmer inherent vowels
    {0x180b, 0x180f},    // Mongolian variation selectors and vowel separator
    {0x200b, 0x200f},    // zero-width space, non-joiner, joiner, left-to-right and right-to-left marks
    {0x2028, 0x202e},    // line and paragraph separators, embeddings and overrides
    {0x2060, 0x206f},    // word joiner, invisible operators, isolates, deprecated format characters
    {0x3164, 0x3164},    // Hangul filler
    {0xfe00, 0xfe0f},    // variation selectors
    {0xfeff, 0xfeff},    // byte-order mark
    {0xffa0, 0xffa0},    // half-width Hangul filler
    {0xfff9, 0xfffb},    // interlinear annotation marks
    {0x1bca0, 0x1bca3},  // shorthand format controls
    {0x1d173, 0x1d17a},  // musical format characters
    {0xe0000, 0xe0fff},  // tag characters and the supplementary variation selectors
};

bool IsSpelledOutCharacter(std::uint32_t code)
{
    for (const CodeRange& range : kSpelledOutCharacters)
        if (code >= range.first && code <= range.last)
            return true;
    return false;
}

// "\u200b" for a character of the Basic Multilingual Plane, "\U000e0041"
// beyond it, as C++ and Python spell them.
void AppendCodePoint(std::string& out, std::uint32_t code)
{
    if (code <= 0xffff) {
        out += "\\u";
        AppendHex(out, code, 4);
    } else {
        out += "\\U";
        AppendHex(out, code, 8);
    }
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

// The message form: the name's spelling, then the controls and the quote
// mark, which the name's spelling leaves to where the text goes. The
// backslashes are already doubled, or begin a spelled-out character.
std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : SpelledOutName(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != '\\' && IsSpelledOutByte(byte))
            AppendEscapedByte(out, byte);
        else
            out += c;
    }
    return out;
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
            AppendByteEscape(out, byte);
            ++at;
        } else if (IsSpelledOutCharacter(character->code)) {
            AppendCodePoint(out, character->code);
            at += character->length;
        } else {
            out += text.substr(at, character->length);
            at += character->length;
        }
    }
    return out;
}

std::string SpelledOutName(std::string_view text)
{
    std::string doubled;
    doubled.reserve(text.size());
    for (const char c : text) {
        doubled += c;
        if (c == '\\')
            doubled += c;
    }
    return SpelledOutBeyondAscii(doubled);
}

std::string QuotedForMessage(std::string_view value, std::size_t shownLength)
{
    return Shortened(value, shownLength, "\"");
}

std::string PathForMessage(std::string_view path)
{
    return Shortened(path, kShownPathLength, "");
}

std::string PlaceForMessage(std::string_view path, std::int64_t line)
{
    return PathForMessage(path) + ":" + std::to_string(line) + ":";
}

void AppendByteEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    AppendHex(out, byte, 2);
}

}  // namespace core
