/*
 * Appends bytes to a string as base64, keeping the text already there; empty input adds nothing.
 */
#include "reports/Base64.h"

#include <string_view>

namespace reports {

void AppendBase64(std::string& out, const std::vector<std::uint8_t>& bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 digits.
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes become four digits of six bits each.
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        out += kDigits[group >> 18 & 63];
        out += kDigits[group >> 12 & 63];
        out += kDigits[group >> 6 & 63];
        out += kDigits[group & 63];
    }
    // One or two bytes left over are padded with "=".
    const std::size_t left = bytes.size() - i;
    if (left == 0)
        return;
    // The absent bytes count as zero bits: the single byte 77 gives digits 19 and 16, so "TQ==",
    // and 77, 97 give "TWE=".
    const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | (left == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    out += kDigits[group >> 18 & 63];
    out += kDigits[group >> 12 & 63];
    out += left == 2 ? kDigits[group >> 6 & 63] : '=';
    out += '=';
}

}  // namespace reports
