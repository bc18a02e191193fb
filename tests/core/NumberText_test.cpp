#include "core/text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <locale.h>

using namespace core;

namespace {

// The sanitizers make printf and the writers many times slower; the random
// comparisons are sized so that both builds finish in a few seconds.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomScale = 1;
#else
constexpr int kRandomScale = 10;
#endif

constexpr std::uint64_t kSeed = 20240611;

// Written into a heap buffer of exactly the promised size, so that the
// sanitizer build catches a writer that needs more.
std::string Fixed6(double value)
{
    std::vector<char> buffer(kMaxNumberText);
    char* end = WriteFixed6(buffer.data(), value);
    return {buffer.data(), end};
}

std::string Int(std::int64_t value)
{
    std::vector<char> buffer(kMaxNumberText);
    char* end = WriteInt(buffer.data(), value);
    return {buffer.data(), end};
}

// printf in the C locale, whatever locale another test left behind.
class CLocalePrintf {
public:
    CLocalePrintf()
        : m_locale(newlocale(LC_ALL_MASK, "C", nullptr))
        , m_previous(uselocale(m_locale))
    {
    }

    ~CLocalePrintf()
    {
        uselocale(m_previous);
        freelocale(m_locale);
    }

    CLocalePrintf(const CLocalePrintf&) = delete;
    CLocalePrintf& operator=(const CLocalePrintf&) = delete;

    std::string Fixed6(double value) const
    {
        char buffer[400];
        const int length = std::snprintf(buffer, sizeof buffer, "%f", value);
        return {buffer, static_cast<std::size_t>(length)};
    }

    std::string Int(std::int64_t value) const
    {
        char buffer[32];
        const int length = std::snprintf(buffer, sizeof buffer, "%" PRIi64, value);
        return {buffer, static_cast<std::size_t>(length)};
    }

private:
    locale_t m_locale;
    locale_t m_previous;
};

std::string BitsOf(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "bits 0x%016" PRIx64, std::bit_cast<std::uint64_t>(value));
    return buffer;
}

// Counts the disagreements and reports the first few with their bit
// patterns; a million identical failure lines would help nobody.
class Comparison {
public:
    void Check(double value)
    {
        const std::string expected = m_printf.Fixed6(value);
        const std::string actual = ::Fixed6(value);
        if (actual == expected)
            return;
        if (++m_failures <= 10)
            ADD_FAILURE() << BitsOf(value) << ": printf writes " << expected << ", WriteFixed6 writes " << actual;
    }

    // The value, its negation and its neighbours on either side.
    void CheckAround(double value)
    {
        for (double v : {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)}) {
            Check(v);
            Check(-v);
        }
    }

    int Failures() const { return m_failures; }

private:
    CLocalePrintf m_printf;
    int m_failures = 0;
};

}  // namespace

TEST(WriteFixed6, WritesWhatPrintfWritesForTheCasesThatAreEasyToGetWrong)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.000000"},
        {-0.0, "-0.000000"},
        {-1e-7, "-0.000000"},               // rounds to zero and keeps its sign
        {0.0078125, "0.007812"},            // 1/128: a tie, down to the even 7812
        {0.0234375, "0.023438"},            // 3/128: a tie, up to the even 23438
        {-0.0078125, "-0.007812"},
        {0.9999995, "1.000000"},                         // just above the tie: carries into the integer
        {std::nextafter(0.9999995, 0.0), "0.999999"},  // the double below is just below it
        {0.297804, "0.297804"},
        {1079.0, "1079.000000"},
        {4294967295.9999995, "4294967296.000000"},
        {std::copysign(nan, 1.0), "nan"},
        {std::copysign(nan, -1.0), "-nan"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {1e22, "10000000000000000000000.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fixed6(c.value), c.text) << BitsOf(c.value);
}

TEST(WriteFixed6, AgreesWithPrintfOnTheHardCases)
{
    Comparison comparison;
    const double limits[] = {
        0.0,
        std::numeric_limits<double>::denorm_min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),  // largest denormal
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::signaling_NaN(),
        std::bit_cast<double>(std::uint64_t{0x7ff0'0000'0000'0001}),  // NaN with a payload
        INFINITY,
        4294967296.0,  // 2^32, where the integer path hands over
        4294967295.0,
        4294967296.0 - 1.0 / 128,
        4294967296.0 + 1.0 / 128,
        4294967295.9999995,
        4294967296.0000005,
        9007199254740992.0,  // 2^53: from here on every double is an integer
        0.0000005,
        0.0000015,
        9.9999995,
        999999.9999995,
    };
    for (double value : limits)
        comparison.CheckAround(value);

    // Every power of two and of ten that a double holds.
    for (int e = -1074; e <= 1023; ++e)
        comparison.CheckAround(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; ++e)
        comparison.CheckAround(std::pow(10.0, e));

    // Ties in the seventh decimal are the odd multiples of 1/128; they exist
    // up to 2^46, on both sides of the hand-over at 2^32.
    for (std::int64_t odd = 1; odd < 4096; odd += 2)
        comparison.CheckAround(static_cast<double>(odd) / 128);
    std::mt19937_64 random(kSeed);
    for (int i = 0; i < 20000; ++i) {
        const int bits = static_cast<int>(random() % 46) + 8;
        const std::uint64_t odd = (random() >> (64 - bits)) | 1;
        comparison.CheckAround(static_cast<double>(odd) / 128);
    }

    // The double nearest to each rounding boundary k + 0.5 millionths, and
    // its neighbours, for small k and for k at every magnitude.
    for (std::uint64_t k = 0; k < 3000; ++k)
        comparison.CheckAround((static_cast<double>(k) + 0.5) / 1e6);
    for (int i = 0; i < 20000; ++i) {
        const int bits = static_cast<int>(random() % 60) + 4;
        const std::uint64_t k = random() >> (64 - bits);
        comparison.CheckAround((static_cast<double>(k) + 0.5) / 1e6);
    }

    // Every six-digit fraction once, away from its rounding boundaries.
    for (int k = 0; k < 1000000; ++k)
        comparison.Check((k + 0.25) / 1e6);
    EXPECT_EQ(comparison.Failures(), 0);
}

TEST(WriteFixed6, AgreesWithPrintfOnRandomDoubles)
{
    Comparison comparison;
    std::mt19937_64 random(kSeed + 1);

    // Any bit pattern: every exponent, NaNs and infinities included. Most
    // are huge or tiny, which costs printf the most, so there are fewer.
    for (int i = 0; i < 20000 * kRandomScale; ++i)
        comparison.Check(std::bit_cast<double>(random()));

    // What the files hold: intensities, mostly between 0 and 1 but also
    // beyond and negative; pixel coordinates; and a wide spread of
    // magnitudes around the hand-over.
    std::uniform_real_distribution<double> intensity(-2.0, 2.0);
    std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
    std::uniform_real_distribution<double> wide(-1e12, 1e12);
    std::uniform_int_distribution<int> exponent(-40, 70);
    for (int i = 0; i < 100000 * kRandomScale; ++i) {
        comparison.Check(intensity(random));
        comparison.Check(coordinate(random));
        comparison.Check(wide(random));
        comparison.Check(std::ldexp(intensity(random), exponent(random)));
    }
    EXPECT_EQ(comparison.Failures(), 0);
}

TEST(WriteInt, AgreesWithPrintfOnExtremesAndRandomValues)
{
    const CLocalePrintf reference;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> values = {0, 1, -1, 9, 10, -10, 99, 100, kMin, kMin + 1, kMax, kMax - 1,
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()};
    // Each digit count starts at a power of ten.
    for (std::int64_t power = 1; power <= kMax / 10; power *= 10) {
        for (std::int64_t value : {power - 1, power, power + 1, power * 10 - 1})
            values.insert(values.end(), {value, -value});
    }
    std::mt19937_64 random(kSeed + 2);
    for (int i = 0; i < 10000 * kRandomScale; ++i) {
        // Random lengths, so that short numbers are as common as long ones.
        const int shift = static_cast<int>(random() % 64);
        values.push_back(static_cast<std::int64_t>(random()) >> shift);
    }
    for (std::int64_t value : values)
        ASSERT_EQ(Int(value), reference.Int(value));
}
