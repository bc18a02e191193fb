#include "core/text/RealText.h"

#include "core/text/Blank.h"
#include "core/text/MessageText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace core {

namespace {

// Significant digits of a shown value: enough that any value typed with up
// to 15 digits reads back as the same double.
constexpr int kShownDigits = 15;

// An edit field hands over at most this many characters; the rest of a
// longer text is never looked at.
constexpr std::size_t kReadCharacters = 31;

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

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Why strtod's zero is refused: it read nothing, the value was too small to
// be held, or a real zero was written without its leading digit 0.
std::string WhyZeroIsRefused(std::size_t readLength, bool underflow)
{
    if (readLength == 0)
        return "is not a finite number";
    if (underflow)
        return "is too close to zero to be held as a number; write 0 for zero";
    return "is a zero written without a leading digit 0; write it as 0";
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

Result<double> ReadReal(std::string_view text)
{
    // strtod needs a terminated string.
    const std::string number(WithoutBlanks(text));
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(number.c_str(), &end, CLocale());
    const bool underflow = errno == ERANGE && value == 0.0;
    const auto readLength = static_cast<std::size_t>(end - number.c_str());

    // strtod gives 0 both for a real zero and for text it cannot read at
    // all; only a leading digit 0 tells the two apart.
    const bool startsWithZero = !number.empty() && number.front() == '0';
    if (value == 0.0 && !startsWithZero)
        return Fail(WhyZeroIsRefused(readLength, underflow));
    if (readLength != number.size())
        return Fail("is not a finite number. Only " + QuotedForMessage(std::string_view(number).substr(0, readLength))
            + " of it is a number, and " + QuotedForMessage(std::string_view(number).substr(readLength)) + " follows");
    // An overflow ("1e400"), "inf" or "nan" would reach the outline tracer,
    // which cannot handle rows at infinity.
    if (!std::isfinite(value))
        return Fail("is not a finite number");
    return value;
}

std::optional<double> ParseDialogReal(std::string_view text)
{
    const Result<double> read = ReadReal(FirstCharacters(text, kReadCharacters));
    return read.Ok() ? std::optional<double>(*read) : std::nullopt;
}

}  // namespace core
