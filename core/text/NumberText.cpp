#include "core/text/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace core {

namespace {

__extension__ typedef unsigned __int128 UInt128;

// "00", "01", ... "99": two digits per step halves the divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr std::uint64_t kMillion = 1'000'000;

// Below this magnitude a double times a million, rounded, fits comfortably
// in 64 bits, so the six decimals can be worked out with integers alone.
// The files hold pixel coordinates and intensities, far below it.
constexpr double kFastFixedLimit = 4294967296.0;  // 2^32
static_assert(kFastFixedLimit <= 0x1p44, "a million times the value must fit in 64 bits");

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // value = mantissa * 2^(exponent field - bias)

// 1, 10, 100, ... 10^19: the smallest number of each digit count.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Without a loop of divisions: the bit length gives the digit count or one
// more (1233 / 4096 is just above log10(2)), and one comparison settles it.
int DecimalDigitCount(std::uint64_t value)
{
    const int estimate = (static_cast<int>(std::bit_width(value | 1)) * 1233) >> 12;
    return estimate + 1 - ((value | 1) < kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

void WriteTwoDigits(char* out, std::uint64_t pair)
{
    std::memcpy(out, &kDigitPairs[static_cast<std::size_t>(2 * pair)], 2);
}

// Fills [out, end) with the decimal digits of value, right to left.
void FillDigitsBackwards(char* out, char* end, std::uint64_t value)
{
    while (end - out >= 2) {
        end -= 2;
        WriteTwoDigits(end, value % 100);
        value /= 100;
    }
    if (end != out)
        *out = static_cast<char>('0' + value);
}

// One or two digits, without a leading zero.
char* WriteBelowHundred(char* out, std::uint32_t value)
{
    if (value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    WriteTwoDigits(out, value);
    return out + 2;
}

// The four digits of a value below 10^4, leading zeros included. The two
// pairs do not depend on each other, so they are worked out side by side.
void WriteFourDigits(char* out, std::uint32_t value)
{
    WriteTwoDigits(out, value / 100);
    WriteTwoDigits(out + 2, value % 100);
}

// Below 10^8, which takes in every column, row and entry number of the
// files, the digits come from a few 32-bit divisions by constants (which
// compile to multiplications) instead of a chain of one per pair; the
// branches follow the digit count, which seldom changes from one line to
// the next.
char* WriteBelowHundredMillion(char* out, std::uint32_t value)
{
    if (value < 100)
        return WriteBelowHundred(out, value);
    if (value < 10000) {
        out = WriteBelowHundred(out, value / 100);
        WriteTwoDigits(out, value % 100);
        return out + 2;
    }
    if (value < 1000000) {
        out = WriteBelowHundred(out, value / 10000);
        WriteFourDigits(out, value % 10000);
        return out + 4;
    }
    out = WriteBelowHundred(out, value / 1000000);
    const std::uint32_t low = value % 1000000;
    WriteTwoDigits(out, low / 10000);
    WriteFourDigits(out + 2, low % 10000);
    return out + 6;
}

char* WriteUnsigned(char* out, std::uint64_t value)
{
    constexpr std::uint64_t kHundredMillion = 100'000'000;
    if (value < kHundredMillion)
        return WriteBelowHundredMillion(out, static_cast<std::uint32_t>(value));
    char* end = out + DecimalDigitCount(value);
    FillDigitsBackwards(out, end, value);
    return end;
}

// The fraction, below a million, as fraction / 10^4 in fixed point with 32
// fractional bits: each pair of digits is then the whole part of the
// number, and multiplying what is left by 100 brings up the next pair. The
// multiplier, 2^32 / 10^4 rounded up, is exact for every fraction below a
// million, which costs three multiplications instead of six divisions.
char* WriteSixDecimals(char* out, std::uint64_t fraction)
{
    constexpr int kPointBits = 32;
    constexpr std::uint64_t kWholeMask = (std::uint64_t{1} << kPointBits) - 1;
    std::uint64_t fixed = fraction * ((std::uint64_t{1} << kPointBits) / 10000 + 1);
    for (int pair = 0; pair < 3; ++pair) {
        WriteTwoDigits(out + 2 * pair, fixed >> kPointBits);
        fixed = (fixed & kWholeMask) * 100;
    }
    return out + 6;
}

char* WriteText(char* out, const char* text)
{
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

// The magnitude times a million, rounded to the nearest integer with ties
// to even, worked out exactly from the double's mantissa and exponent.
// Only for finite magnitudes below kFastFixedLimit.
std::uint64_t ScaledMillionths(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int exponentField = static_cast<int>(bits >> kMantissaBits);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
    int exponent = 1 - kExponentBias;  // denormals
    if (exponentField != 0) {
        mantissa |= std::uint64_t{1} << kMantissaBits;
        exponent = exponentField - kExponentBias;
    }
    // Below the limit the exponent is negative (a normal mantissa alone is
    // 2^52 or more), so the value is scaled / 2^shift.
    const UInt128 scaled = UInt128{mantissa} * kMillion;
    const int shift = -exponent;

    // scaled is below 2^73, so from a shift of 75 on it is less than a
    // quarter of the unit being rounded to and the result is 0. Stopping
    // there also keeps every shift below the width of the type.
    if (shift >= 75)
        return 0;
    const UInt128 one = UInt128{1} << shift;
    const UInt128 half = one >> 1;
    const auto quotient = static_cast<std::uint64_t>(scaled >> shift);
    const UInt128 remainder = scaled & (one - 1);
    // Ties go to the even neighbour: adding the quotient's lowest bit turns
    // "more than half, or exactly half with an odd quotient" into one
    // comparison, which compiles without a branch on random digits.
    const bool roundsUp = remainder + (quotient & 1) > half;
    return quotient + (roundsUp ? 1 : 0);
}

// The magnitude times a million, rounded to the nearest integer with ties
// to even. The product in doubles settles it unless its fraction is exactly
// one half: rounding is monotonic and whole + 0.5 is a double (the product
// is below 2^52), so a rounded product below or above whole + 0.5 means the
// exact one lies on the same side. Only for finite magnitudes below
// kFastFixedLimit.
std::uint64_t Millionths(double magnitude)
{
    const double scaled = magnitude * 1e6;
    // Signed conversions are single instructions, and the product is far
    // below 2^63. Both operands of the subtraction lie within a factor of
    // two of each other (or whole is 0), so the fraction is exact.
    const auto whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction < 0.5)
        return static_cast<std::uint64_t>(whole);
    if (fraction > 0.5)
        return static_cast<std::uint64_t>(whole) + 1;
    return ScaledMillionths(magnitude);
}

// The eight decimal digits of a value below 10^8, leading zeros included,
// as eight characters in memory order, worked out side by side in one
// 64-bit word (after Paul Khuong): the two halves of four digits go into
// the two 32-bit lanes, each lane is split into two digit pairs by a
// multiplication that divides by 100 exactly below 10^4, and each pair
// into two digits the same way with 10.
std::uint64_t EightDigits(std::uint32_t value)
{
    static_assert(std::endian::native == std::endian::little, "the first character is the word's low byte");
    const std::uint64_t merged = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t pairsHigh = ((merged * 10486) >> 20) & 0x0000'007F'0000'007Fu;
    const std::uint64_t pairsLow = merged - 100 * pairsHigh;
    const std::uint64_t pairs = (pairsLow << 16) + pairsHigh;
    std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F'000F'000F'000Fu;
    tens += (pairs - 10 * tens) << 8;
    return tens + 0x3030'3030'3030'3030u;
}

// A magnitude below 10 in millionths, as "d.dddddd": the seven digits come
// as eight with a leading zero, whose place the point takes after the first
// digit moves down.
char* WriteBelowTen(char* out, std::uint64_t millionths)
{
    const std::uint64_t digits = EightDigits(static_cast<std::uint32_t>(millionths));
    const std::uint64_t text = ((digits >> 8) & 0xFF) | (std::uint64_t{'.'} << 8) | (digits & ~std::uint64_t{0xFFFF});
    std::memcpy(out, &text, sizeof text);
    return out + sizeof text;
}

// glibc writes NaN and the infinities in lower case with the sign bit's
// sign; other libraries differ, so they are written here.
char* WriteNonFinite(char* out, double value)
{
    if (std::signbit(value))
        *out++ = '-';
    return WriteText(out, value != value ? "nan" : "inf");
}

}  // namespace

char* WriteInt(char* out, std::int64_t value)
{
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        // Unsigned negation also holds the magnitude of INT64_MIN.
        magnitude = 0 - magnitude;
    }
    return WriteUnsigned(out, magnitude);
}

char* WriteFixed6(char* out, double value)
{
    if (!std::isfinite(value))
        return WriteNonFinite(out, value);

    const double magnitude = std::fabs(value);
    if (magnitude >= kFastFixedLimit) {
        // Rare in the files; the library's conversion is exact as well.
        return std::to_chars(out, out + kMaxNumberText, value, std::chars_format::fixed, 6).ptr;
    }

    // The sign is the sign bit's, as printf writes it: -0.0 and a small
    // negative value that rounds to zero both give "-0.000000".
    if (std::signbit(value))
        *out++ = '-';
    const std::uint64_t millionths = Millionths(magnitude);
    // Intensities, the commonest values, have one digit before the point.
    if (millionths < 10 * kMillion)
        return WriteBelowTen(out, millionths);
    out = WriteUnsigned(out, millionths / kMillion);
    *out++ = '.';
    return WriteSixDecimals(out, millionths % kMillion);
}

void IntColumnText::Keep(std::int64_t value)
{
    m_value = value;
    m_length = DecimalDigitCount(static_cast<std::uint64_t>(value));
    m_lastShift = 8 * (m_length - 1);
    // The leading zeros of the eight digits go, and the word's unused high
    // bytes become zero.
    const std::uint64_t digits = EightDigits(static_cast<std::uint32_t>(value));
    m_text = digits >> (8 * (8 - m_length));
}

}  // namespace core
