/*
 * Turns arbitrary bytes into text for an HTML page in one pass. ASCII bytes are handled one at a
 * time, while a byte of 0x80 or more goes to the UTF-8 check, which decides whether a whole
 * sequence is copied or a single byte is spelled out.
 */
#include "pictures/HtmlText.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence that starts `text`, or 0 when it
// does not start with one: no overlong forms, no surrogates, nothing above
// U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Read without a size check, so the text must hold at least one byte.
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80;  // the range of the second byte
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0, a second byte below 0xA0 would encode a value under U+0800, which two bytes
        // can hold.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // 0xED 0xA0 would begin U+D800, the first surrogate.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so that byte(1) is never read past the end.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

void AppendByteEscape(std::string& out, std::uint8_t byte)
{
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            if (length == 0) {
                AppendByteEscape(out, byte);
                // Only one byte is passed over, so the next gets its own chance: 0xC3 followed by
                // A becomes \xc3A.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (byte) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
                AppendByteEscape(out, byte);
            else
                out += static_cast<char>(byte);
        }
        ++i;
    }
}

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    AppendHtmlEscaped(out, text);
    return out;
}
