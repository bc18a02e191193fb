// Number text for the stage files, byte for byte what C's "%i" and "%f" give
// in the C locale, whatever the user's locale, without going through printf.
#pragma once

#include <cstdint>
#include <cstring>

namespace core {

// Each writes at `out` and returns one past the last character written.
// `out` must have room for kMaxNumberText characters.
inline constexpr int kMaxNumberText = 330;  // "%f" of -DBL_MAX is 317 characters

char* WriteInt(char* out, std::int64_t value);   // "%i"
char* WriteFixed6(char* out, double value);      // "%f": "nan", "-nan", "inf", "-inf" too

// The text of one integer column of a file whose value mostly stays or
// counts up by one from line to line, as the span file's entry numbers,
// columns and rows do. The text of the previous value is kept as one word
// of at most eight characters: the same value is copied out again, and the
// next one, unless it ends in a zero, is the kept text with its last
// character one higher, so neither costs a division. Any other value is
// worked out afresh. The text is WriteInt's.
class IntColumnText {
public:
    // Writes at `out`, which must have room for kMaxNumberText characters,
    // and returns one past the last character written.
    char* Write(char* out, std::int64_t value)
    {
        if (value < 0 || value >= kKeptLimit)
            return WriteInt(out, value);
        if (value != m_value) {
            if (value - 1 == m_value && LastCharacter() != '9')
                CountUp();
            else
                Keep(value);
        }
        // The text is a whole word, written and read whole, which keeps
        // the processor from waiting for a byte written just before.
        std::memcpy(out, &m_text, sizeof m_text);
        return out + m_length;
    }

private:
    static constexpr std::int64_t kKeptLimit = 100'000'000;

    std::uint64_t LastCharacter() const { return (m_text >> m_lastShift) & 0xFF; }

    void CountUp()
    {
        ++m_value;
        m_text += std::uint64_t{1} << m_lastShift;
    }

    void Keep(std::int64_t value);

    std::int64_t m_value = 0;
    std::uint64_t m_text = '0';  // the first character in the low byte
    int m_length = 1;
    int m_lastShift = 0;         // where the last character lies in m_text
};

}  // namespace core
