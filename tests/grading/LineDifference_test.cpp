// One expected line against one found line: each kind of difference a
// student's stage file shows is named as such.
#include "grading/LineDifference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace grading;

namespace {

// Checks CompareLine with a table of line pairs, run through one parameterized test. Each LineCase
// holds the two lines, the tolerance, and the kind and wording expected; INSTANTIATE_TEST_SUITE_P
// feeds the table to CompareLineCases, so each row becomes a test of its own. A row without a kind
// demands that no difference comes back. The other rows demand the exact kind but only a part of
// the description, which leaves the rest of the wording free to change.
struct LineCase {
    const char* name;
    const char* expected;
    const char* found;
    double tolerance;
    std::optional<LineDifferenceKind> kind;  // nothing: the lines count as equal
    const char* what;                        // part of the description
};

// The rows mark the borders between kinds. At tolerance 0, 0.302057 against 0.302058 is LastDigit,
// one unit of the last printed place, and so is 0.300000 against 0.299999, though every decimal
// changes; 0.302059 is two units off and counts as Numbers. The tolerance covers decimals only:
// 0.302157 passes at 0.0001 and 0.302257 does not, while 299 against 300 fails even at 5.0.
const LineCase kLineCases[] = {
    {"Same", "299, 101 ", "299, 101 ", 0.0, std::nullopt, ""},
    {"Shorter", "299, 101 ", "299, 101", 0.0, LineDifferenceKind::Shorter, "shorter: 8 characters instead of 9"},
    {"Longer", "299, 101 ", "299, 101   ", 0.0, LineDifferenceKind::Longer, "longer: 2 characters more"},
    {"CommaDecimalPoint", " Intenziteta ogljisca 1 I(300.000000,100.000000) = 0.297804 ",
        " Intenziteta ogljisca 1 I(300,000000,100,000000) = 0,297804 ", 0.0, LineDifferenceKind::CommaDecimalPoint,
        "a comma where the decimal point belongs"},
    {"LastDigit", " \t 1 \t 299 \t  101 \t 0.302057   ", " \t 1 \t 299 \t  101 \t 0.302058   ", 0.0,
        LineDifferenceKind::LastDigit, "only the last printed digit: number 4 differs: 0.302057 expected, 0.302058 found"},
    {"LastDigitAcrossACarry", " \t 1 \t 299 \t  101 \t 0.300000   ", " \t 1 \t 299 \t  101 \t 0.299999   ", 0.0,
        LineDifferenceKind::LastDigit, "number 4 differs"},
    {"TwoInTheLastDigitIsANumber", " \t 1 \t 299 \t  101 \t 0.302057   ", " \t 1 \t 299 \t  101 \t 0.302059   ",
        0.0, LineDifferenceKind::Numbers, "number 4 differs: 0.302057 expected, 0.302059 found"},
    {"IntegerColumn", " x = 299, y = 101, z = 0, StRobu = 1 ", " x = 299, y = 102, z = 0, StRobu = 1 ", 0.0,
        LineDifferenceKind::Numbers, "number 2 differs: 101 expected, 102 found"},
    {"SeveralNumbers", "299, 101 ", "300, 102 ", 0.0, LineDifferenceKind::Numbers,
        "number 1 differs: 299 expected, 300 found (and 1 more)"},
    {"WithinTheTolerance", " \t 1 \t 299 \t  101 \t 0.302057   ", " \t 1 \t 299 \t  101 \t 0.302157   ", 0.0001,
        std::nullopt, ""},
    {"ToleranceOfOneInTheLastDigit", " \t 1 \t 299 \t  101 \t 0.302057   ", " \t 1 \t 299 \t  101 \t 0.302058   ",
        0.000001, std::nullopt, ""},
    {"BeyondTheTolerance", " \t 1 \t 299 \t  101 \t 0.302057   ", " \t 1 \t 299 \t  101 \t 0.302257   ", 0.0001,
        LineDifferenceKind::Numbers, "number 4 differs"},
    {"ToleranceLeavesIntegerColumnsExact", " \t 1 \t 299 \t  101 \t 0.302057   ",
        " \t 1 \t 300 \t  101 \t 0.302057   ", 5.0, LineDifferenceKind::Numbers, "number 2 differs: 299 expected"},
    {"ToleranceCoversAShorterDecimal", " \t 1 \t 299 \t  101 \t 0.302057   ", " \t 1 \t 299 \t  101 \t 0.30206   ",
        0.00001, std::nullopt, ""},
    {"Text", " x = 299, y = 101, z = 0, StRobu = 1 ", " x=299, y=101, z=0, StRobu=1", 0.0, LineDifferenceKind::Text,
        "the text differs from character 3 on"},
    {"SignOfANumber", "-12, 40 ", "12, 40 ", 0.0, LineDifferenceKind::Numbers, "-12 expected, 12 found"},
};

class CompareLineCases : public testing::TestWithParam<LineCase> {};

TEST_P(CompareLineCases, NamesTheDifference)
{
    const LineCase& c = GetParam();
    const std::optional<LineDifference> difference = CompareLine(c.expected, c.found, c.tolerance);
    if (!c.kind.has_value()) {
        EXPECT_EQ(difference, std::nullopt);
        return;
    }
    // An assertion that ends the test, because the next two checks read through the optional.
    ASSERT_TRUE(difference.has_value());
    EXPECT_EQ(difference->kind, *c.kind);
    EXPECT_NE(difference->what.find(c.what), std::string::npos) << difference->what;
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CompareLineCases, testing::ValuesIn(kLineCases),
    [](const testing::TestParamInfo<LineCase>& each) { return std::string(each.param.name); });

}  // namespace
