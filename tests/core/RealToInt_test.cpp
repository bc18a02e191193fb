#include "core/stages/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct Conversion {
    double value;
    std::int32_t expected;
};

TEST(RealToInt, TruncatesTowardZeroAndWrapsToThirtyTwoBits)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Conversion cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.5, 0},
        {-0.5, 0},
        {2147483647.0, 2147483647},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {3.0e9, -1294967296},
        {-3.0e9, 1294967296},
        {4294967296.0 + 7.0, 7},
        // The largest reals below 2^63 still wrap; from 2^63 on the result is 0.
        {9223372036854774784.0, -1024},
        {-9223372036854775808.0, 0},
        {9223372036854775808.0, 0},
        {1.0e300, 0},
        {std::nan(""), 0},
        {inf, 0},
        {-inf, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealToInt(c.value), c.expected) << "value " << c.value;
}

TEST(RealToInt, PenNumberTruncatesTheScaledIntensity)
{
    EXPECT_EQ(PenNumber(0.297804), 75);
    EXPECT_EQ(PenNumber(0.935674), 238);
    EXPECT_EQ(PenNumber(1.0), 255);
    EXPECT_EQ(PenNumber(0.0), 0);
    EXPECT_EQ(PenNumber(-0.001), 0);
    EXPECT_EQ(PenNumber(std::nan("")), 0);
}

TEST(Scene, StartsAllZeroWithNoInputRecord)
{
    // CTest runs every test in a process of its own, and the stage tests put
    // the scene back when they end, so this sees the tables as defined.
    for (const Vec3& v : g_vertex) {
        EXPECT_EQ(v.x, 0.0);
        EXPECT_EQ(v.y, 0.0);
        EXPECT_EQ(v.z, 0.0);
    }
    EXPECT_EQ(g_light.x, 0.0);
    EXPECT_EQ(g_light.y, 0.0);
    EXPECT_EQ(g_light.z, 0.0);
    EXPECT_EQ(g_input, nullptr);
    const InputRecord record;
    EXPECT_EQ(record.x1, 0.0);
    EXPECT_EQ(record.lz, 0.0);
    EXPECT_EQ(record.blue, 0.0);
}

}  // namespace
