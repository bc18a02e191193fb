#include "framework/RealText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Significant digits of a shown value: enough that any value typed with up
// to 15 digits reads back as the same double.
constexpr int kShownDigits = 15;

// An edit field hands over at most this many characters; the rest of a
// longer text is never looked at.
constexpr std::size_t kReadCharacters = 31;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The C locale, made once. The user's locale must not change how "12.5" is
// read: the same text has to mean the same number on every machine.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// The first `count` characters of UTF-8 text. A continuation byte
// (10xxxxxx) belongs to the character before it, so only the other bytes
// start a new character.
std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u;
        if (startsCharacter && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::string FormatDialogReal(double value)
{
    // to_chars with a precision is defined as printf's "%.*g" in the C
    // locale, without printf's dependence on the process locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kShownDigits);
    return std::string(buffer, result.ptr);
}

std::optional<double> ParseDialogReal(std::string_view text)
{
    const std::string_view taken = FirstCharacters(text, kReadCharacters);
    std::size_t start = 0;
    while (start < taken.size() && IsBlank(taken[start]))
        ++start;

    // strtod needs a terminated string; a copy of at most 31 characters
    // (each at most 4 bytes) is cheap.
    const std::string number(taken.substr(start));
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, CLocale());

    // strtod gives 0 both for a real zero and for text it cannot read at
    // all; only a leading digit 0 tells the two apart. So ".0" and "-0" are
    // refused along with "abc".
    const bool startsWithZero = !number.empty() && number.front() == '0';
    if (value == 0.0 && !startsWithZero)
        return std::nullopt;

    std::size_t rest = static_cast<std::size_t>(end - number.c_str());
    while (rest < number.size() && IsBlank(number[rest]))
        ++rest;
    if (rest != number.size())
        return std::nullopt;

    // An overflow ("1e400"), "inf" or "nan" would reach the outline tracer,
    // which cannot handle rows at infinity.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}
