#include "core/text/NumberText.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace core;

namespace {

std::string PrintfText(std::int64_t value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%" PRIi64, value);
    return {buffer, static_cast<std::size_t>(length)};
}

// Feeds the values through one column in order, each written into a heap
// buffer of exactly the promised room, and reports the first value whose
// text differs from printf's.
void ExpectColumnAgreesWithPrintf(const std::vector<std::int64_t>& values)
{
    IntColumnText column;
    std::vector<char> buffer(kMaxNumberText);
    for (std::size_t i = 0; i < values.size(); ++i) {
        char* end = column.Write(buffer.data(), values[i]);
        ASSERT_EQ(std::string(buffer.data(), end), PrintfText(values[i])) << "value " << i << " of the column";
    }
}

}  // namespace

TEST(IntColumnText, CountsUpAcrossEveryDigitCountAsPrintfWrites)
{
    std::vector<std::int64_t> values;
    for (std::int64_t value = 0; value <= 120'000; ++value)
        values.push_back(value);
    // Where the kept hundreds gain a digit, up to where they are no longer
    // kept.
    for (std::int64_t power = 1'000'000; power <= 100'000'000'000; power *= 10) {
        for (std::int64_t value = power - 150; value <= power + 150; ++value)
            values.push_back(value);
    }
    ExpectColumnAgreesWithPrintf(values);
}

TEST(IntColumnText, RepeatsJumpsAndNegativesAsPrintfWrites)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // A row that stays, a column that runs back, zero after large values,
    // negative columns and the ends of the range, each after another.
    std::vector<std::int64_t> values = {250, 250, 250, 199, 200, 100, 99, 0, 0, 1, 1999, 2000, -1, -100, -99, 5,
                                        kMin, kMax, 7, 9'999'999'999, 10'000'000'000, 9'999'999'999, 100};
    std::mt19937_64 random(20240612);
    for (int i = 0; i < 200'000; ++i) {
        // Short runs that count up or repeat from random starts of every
        // length and sign.
        const auto start = static_cast<std::int64_t>(random()) >> (random() % 64);
        const int run = static_cast<int>(random() % 4);
        const bool counts = random() % 2 == 0;
        for (int k = 0; k <= run; ++k)
            values.push_back(counts && start < kMax - k ? start + k : start);
    }
    ExpectColumnAgreesWithPrintf(values);
}
