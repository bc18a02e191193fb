#include "grading/StageLineNumbers.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace grading;

namespace {

struct NumberCase {
    const char* name;
    std::string_view line;
    char point;
    std::string_view number;  // what NumberEnd finds at the start; empty: none
};

// A number is what a stage file or a student's printf can print: a sign,
// digits, a decimal point with digits after it, an exponent. A lone sign,
// a point without digits after it and an "e" without digits end it.
TEST(StageLineNumbers, ANumberRunsAsFarAsItsDigitsPointAndExponent)
{
    const NumberCase cases[] = {
        {"whole", "117 5", '.', "117"},
        {"negative decimal", "-0.297804 x", '.', "-0.297804"},
        {"plus sign", "+7", '.', "+7"},
        {"exponent", "3e-01,", '.', "3e-01"},
        {"capital exponent", "2E5", '.', "2E5"},
        {"comma point", "0,5 1", ',', "0,5"},
        {"comma is no point by default", "0,5", '.', "0"},
        {"point without digits after it", "12. ", '.', "12"},
        {"e without digits", "4e", '.', "4"},
        {"lone sign", "- 1", '.', ""},
        {"word", "pixel", '.', ""},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(c.line.substr(0, NumberEnd(c.line, 0, c.point)), c.number) << c.name;
}

struct ToleranceCase {
    const char* name;
    std::string_view expected;
    std::string_view found;
    double tolerance;
    bool within;
};

// The slack covers the rounding of reading and subtracting at any
// magnitude, and never a unit of the last printed digit: one unit apart is
// within a tolerance of one unit and outside a tolerance of 0, for small
// and large numbers alike.
TEST(StageLineNumbers, ToleranceMeansWhatItSaysAtEveryMagnitude)
{
    const ToleranceCase cases[] = {
        {"one unit, small", "0.302058", "0.302057", 0.000001, true},
        {"one unit, large", "100000.000001", "100000.000002", 0.000001, true},
        {"one unit, larger", "8191234.000001", "8191234.000002", 0.000001, true},
        {"two units, tolerance of one", "0.302059", "0.302057", 0.000001, false},
        {"one unit, no tolerance, small", "0.302058", "0.302057", 0.0, false},
        {"one unit, no tolerance, large", "12345.000001", "12345.000002", 0.0, false},
        {"the same value printed another way", "0.300000", "0.3", 0.0, true},
        {"a large tolerance", "0", "100", 100.0, true},
    };
    for (const ToleranceCase& c : cases)
        EXPECT_EQ(WithinTolerance(NumberValue(c.expected), NumberValue(c.found), c.tolerance), c.within) << c.name;
}

TEST(StageLineNumbers, AValueIsReadWithItsOwnDecimalPoint)
{
    EXPECT_EQ(NumberValue("0,25", ','), 0.25);
    EXPECT_EQ(NumberValue("-1.5"), -1.5);
    EXPECT_EQ(NumberValue("3e-01"), 0.3);
}

}  // namespace
