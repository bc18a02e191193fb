#include "grading/PixelSetFingerprint.h"

namespace grading {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The line from just after its first number.
std::string_view AfterFirstNumber(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && !IsDigit(line[at]))
        ++at;
    while (at < line.size() && IsDigit(line[at]))
        ++at;
    return line.substr(at);
}

}  // namespace

std::uint64_t PixelSetFingerprint::Hash(std::string_view line) const
{
    // FNV-1a, then a final mix so that the sums of near lines spread.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : m_withoutFirstNumber ? AfterFirstNumber(line) : line) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

}  // namespace grading
