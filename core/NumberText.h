// Number text for the stage files, byte for byte what C's "%i" and "%f" give
// in the C locale, whatever the user's locale, without going through printf.
#pragma once

#include <cstdint>
#include <cstring>

// Each writes at `out` and returns one past the last character written.
// `out` must have room for kMaxNumberText characters.
inline constexpr int kMaxNumberText = 330;  // "%f" of -DBL_MAX is 317 characters

char* WriteInt(char* out, std::int64_t value);   // "%i"
char* WriteFixed6(char* out, double value);      // "%f": "nan", "-nan", "inf", "-inf" too

// The text of one integer column of a file whose value mostly stays or
// counts up by one from line to line, as the span file's entry numbers,
// columns and rows do. All but the last two digits are kept from the
// previous value as one word, so such a value costs a division by 100 and
// two stores; any other value is worked out afresh. The text is WriteInt's.
class IntColumnText {
public:
    // Writes at `out`, which must have room for kMaxNumberText characters,
    // and returns one past the last character written.
    char* Write(char* out, std::int64_t value)
    {
        if (value < 0 || value >= kKeptLimit)
            return WriteInt(out, value);
        const auto hundreds = static_cast<std::uint64_t>(value) / 100;
        const auto lastTwo = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) - 100 * hundreds);
        if (hundreds != m_hundreds)
            KeepHundreds(hundreds);
        std::memcpy(out, &m_hundredsText, sizeof m_hundredsText);
        out += m_hundredsLength;
        const std::uint32_t tens = lastTwo / 10;
        // Below 10 the value is one digit; otherwise the last two digits
        // follow the kept ones, a zero included.
        if (m_hundredsLength == 0 && tens == 0) {
            *out = static_cast<char>('0' + lastTwo);
            return out + 1;
        }
        out[0] = static_cast<char>('0' + tens);
        out[1] = static_cast<char>('0' + (lastTwo - 10 * tens));
        return out + 2;
    }

private:
    // The hundreds are kept as at most eight characters in one word.
    static constexpr std::int64_t kKeptLimit = 10'000'000'000;

    void KeepHundreds(std::uint64_t hundreds);

    std::uint64_t m_hundreds = 0;
    std::uint64_t m_hundredsText = 0;  // the characters of m_hundreds, none for 0
    int m_hundredsLength = 0;
};
