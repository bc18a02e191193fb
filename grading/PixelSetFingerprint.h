// Whether two files hold the same lines in another order, told without
// keeping the lines: each side adds up a hash of every line, and sums do
// not depend on the order they are taken in. A span file's lines are taken
// without their first number, the pixel's place in the file, which moves
// with the pixel.
#pragma once

#include <cstdint>
#include <string_view>

namespace grading {

class PixelSetFingerprint {
public:
    explicit PixelSetFingerprint(bool withoutFirstNumber)
        : m_withoutFirstNumber(withoutFirstNumber)
    {
    }

    void AddExpected(std::string_view line) { m_expected.Add(Hash(line)); }
    void AddFound(std::string_view line) { m_found.Add(Hash(line)); }

    // Both sides held the same lines, as far as the hashes tell.
    bool Same() const { return m_expected == m_found; }

private:
    struct Sums {
        std::uint64_t count = 0;
        std::uint64_t sum = 0;
        std::uint64_t squares = 0;

        void Add(std::uint64_t hash)
        {
            ++count;
            sum += hash;
            squares += hash * hash;
        }
        bool operator==(const Sums&) const = default;
    };

    std::uint64_t Hash(std::string_view line) const;

    bool m_withoutFirstNumber;
    Sums m_expected;
    Sums m_found;
};

}  // namespace grading
