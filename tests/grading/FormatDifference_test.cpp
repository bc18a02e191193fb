#include "grading/FormatDifference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace grading;

namespace {

struct FormatCase {
    const char* name;
    std::string_view expected;
    std::string_view found;
    double tolerance;
    std::optional<unsigned> kinds;  // nothing: the line is wrong, not only its format
};

// The lines of int1.out and koncni.out as a student's program may print
// them: each format kind alone, several at once, and the differences that
// are more than format.
TEST(FormatDifference, TellsEachKindOfFormatFromAWrongLine)
{
    const FormatCase cases[] = {
        {"the same", "1 300 100 0.297804", "1 300 100 0.297804", 0.0, 0u},
        {"no trailing blanks", "1 300 100 0.297804 ", "1 300 100 0.297804", 0.0, kLacksTrailingBlanks},
        {"extra trailing blanks", "1 300 100 0.297804", "1 300 100 0.297804  ", 0.0, kExtraTrailingBlanks},
        {"leading blanks", "1 300 100", "  1 300 100", 0.0, kLeadingBlanks},
        {"blanks between", "1 300 100", "1\t300   100", 0.0, kBlanksBetween},
        {"number printed another way", "1 300 100 0.300000", "1 300 100 0.3", 0.0, kNumberPrinting},
        {"exponent", "1 300 100 0.300000", "1 300 100 3e-01", 0.0, kNumberPrinting},
        {"comma decimal point", "1 300 100 0.500000", "1 300 100 0,500000", 0.0, kCommaDecimalPoint},
        {"two kinds", "1 300 100 0.300000 ", "1  300 100 0.3", 0.0, kLacksTrailingBlanks | kBlanksBetween | kNumberPrinting},
        {"within the tolerance", "1 300 100 0.302058", "1 300 100 0.302057", 0.000001, kNumberPrinting},
        {"a wrong number", "1 300 100 0.297804", "1 300 101 0.297804", 0.0, std::nullopt},
        {"a unit of a large number", "1 12345.000001", "1 12345.000002", 0.0, std::nullopt},
        {"a number missing", "1 300 100 0.297804", "1 300 100", 0.0, std::nullopt},
        {"a word for a number", "1 300 100", "1 300 x", 0.0, std::nullopt},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatOnlyDifference(c.expected, c.found, c.tolerance), c.kinds) << c.name;
}

struct SentenceCase {
    const char* name;
    FormatKind kind;
    std::int64_t lines;
    std::int64_t allLines;
    std::int64_t firstLine;
    const char* sentence;
};

// A kind is told once per file: of every line, or of how many and the
// first, with the counts' digits grouped.
TEST(FormatDifference, SaysOfHowManyLinesAKindIsTrue)
{
    const SentenceCase cases[] = {
        {"every line", kLacksTrailingBlanks, 6, 6, 1, "every line lacks its trailing blanks"},
        {"some lines, grouped", kLacksTrailingBlanks, 1234, 5000, 3,
            "1,234 lines lack their trailing blanks, the first is line 3"},
    };
    for (const SentenceCase& c : cases)
        EXPECT_EQ(FormatSentence(c.kind, c.lines, c.allLines, c.firstLine), c.sentence) << c.name;
    EXPECT_NE(CrlfSentence(4, 4, 1).find("every line"), std::string::npos);
}

}  // namespace
