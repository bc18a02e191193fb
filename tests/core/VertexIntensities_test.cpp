/*
 * Checks the vector helpers and the brightness computed at the triangle's three vertices. The
 * scene tests prepare g_vertex and g_light, call ComputeVertexIntensities() and then look at its
 * two results: the g_intensity table and int1.out in the fixture's private directory. Those
 * globals are shared, and the fixture resets them around each scene test, so a test that wants a
 * real triangle must set one first.
 */
#include "core/stages/VertexIntensities.h"

#include "core/literal/LiteralStages.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace core;

namespace {

// Compares exactly, with no tolerance. NaN never equals itself, so NaN results have to be tested
// with std::isnan instead.
void ExpectVec(Vec3 actual, Vec3 expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

TEST(VectorOperations, ComputeTheirComponentsAsWritten)
{
    const Vec3 a{1, 2, 3};
    const Vec3 b{4, -5, 6};
    ExpectVec(VecDiff(a, b), {-3, 7, -3});
    ExpectVec(VecCross(a, b), {27, 6, -13});
    ExpectVec(VecCross(b, a), {-27, -6, 13});
    EXPECT_EQ(VecDot(a, b), 12.0);
    ExpectVec(VecNormalize({3, 0, -4}), {0.6, 0.0, -0.8});
}

TEST(VectorOperations, NormalizingTheZeroVectorGivesNaN)
{
    const Vec3 n = VecNormalize({0, 0, 0});
    EXPECT_TRUE(std::isnan(n.x));
    EXPECT_TRUE(std::isnan(n.y));
    EXPECT_TRUE(std::isnan(n.z));
}

using VertexIntensities = StageTest;

TEST_F(VertexIntensities, DefaultSceneFile)
{
    StoreBuiltInInput();

    EXPECT_EQ(ComputeVertexIntensities(), std::nullopt);

    EXPECT_EQ(ReadFileText("int1.out"),
        "\n Intenziteta ogljisca 1 I(300.000000,100.000000) = 0.297804 \n"
        "\n Intenziteta ogljisca 2 I(150.000000,250.000000) = 0.935674 \n"
        "\n Intenziteta ogljisca 3 I(450.000000,250.000000) = 0.227770 \n");
}

TEST_F(VertexIntensities, FollowTheVertexOrderAndTheTilt)
{
    struct Case {
        const char* name;
        Vec3 v1, v2, v3;
        double i1, i2, i3;
    };
    // A triangle flat in z = 0 has its unit normal along z, so the intensity is the light's height
    // over its distance: for vertex 1, 75 / sqrt(170^2 + 170^2 + 75^2) = 75 / 251.84 = 0.297804.
    const Case cases[] = {
        {"default", {300, 100, 0}, {150, 250, 0}, {450, 250, 0}, 0.297804, 0.935674, 0.227770},
        // Clockwise on screen: every normal and so every intensity flips.
        {"order 1, 3, 2", {300, 100, 0}, {450, 250, 0}, {150, 250, 0}, -0.297804, -0.227770, -0.935674},
        {"vertex 1 raised", {300, 100, 50}, {150, 250, 0}, {450, 250, 0}, 0.320529, 0.966562, 0.235289},
    };
    for (const auto& c : cases) {
        g_vertex = {Vec3{}, c.v1, c.v2, c.v3};
        g_light = {130, 270, 75};
        ComputeVertexIntensities();
        // The tolerance is half a unit of the sixth decimal, the precision of the expected values.
        EXPECT_NEAR(g_intensity[1], c.i1, 5e-7) << c.name;
        EXPECT_NEAR(g_intensity[2], c.i2, 5e-7) << c.name;
        EXPECT_NEAR(g_intensity[3], c.i3, 5e-7) << c.name;
        EXPECT_EQ(g_intensity[0], 0.0) << c.name;
    }
}

TEST_F(VertexIntensities, DegenerateTriangleGivesNaNInTableAndFile)
{
    // All at the origin, as before any input.
    EXPECT_EQ(ComputeVertexIntensities(), std::nullopt);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(std::isnan(g_intensity[k])) << "vertex " << k;

    const std::string fast = ReadFileText("int1.out");
    EXPECT_NE(fast.find("I(0.000000,0.000000) = "), std::string::npos);
    // Matches "-nan" as well, so the sign of the NaN does not matter here.
    EXPECT_NE(fast.find("nan \n"), std::string::npos);
    // Writes the same int1.out again, which is why the first text had to be read before this call.
    ASSERT_TRUE(WriteIntensityFileLiteral());
    EXPECT_EQ(fast, ReadFileText("int1.out"));
}

TEST_F(VertexIntensities, LightOnAVertexGivesNaNThereOnly)
{
    StoreBuiltInInput();
    // The direction from vertex 2 to the light is now the zero vector, which cannot be normalized.
    // The light also lies in the triangle's plane, so the other two intensities are 0, still a
    // number.
    g_light = g_vertex[2];
    ComputeVertexIntensities();
    EXPECT_FALSE(std::isnan(g_intensity[1]));
    EXPECT_TRUE(std::isnan(g_intensity[2]));
    EXPECT_FALSE(std::isnan(g_intensity[3]));
}

TEST_F(VertexIntensities, FileThatCannotBeReplacedIsReportedAndTheTableStillFilled)
{
    // A regular file cannot be renamed over a directory, so the write fails even for root.
    std::filesystem::create_directory("int1.out");
    StoreBuiltInInput();

    const auto error = ComputeVertexIntensities();

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fileName, "int1.out");
    EXPECT_NEAR(g_intensity[2], 0.935674, 5e-7);
}

}  // namespace
