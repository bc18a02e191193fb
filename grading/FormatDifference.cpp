/*
 * Decides whether two lines carry the same words and numbers, and words the result for the report.
 * FormatOnlyDifference cuts both lines into tokens and the blanks around them; Compare walks the
 * two lists in step, giving up at the first real difference and otherwise gathering one bit per
 * kind of format difference. The tokens are views into the caller's lines and must not outlive
 * them. FormatSentence and CrlfSentence turn a kind and its line counts into a sentence, by one
 * shared rule.
 */
#include "grading/FormatDifference.h"

#include "core/text/Blank.h"
#include "core/text/PlainNumberText.h"
#include "grading/StageLineNumbers.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace core;

namespace grading {

namespace {

// A line as its words and numbers, with the blanks before, between and
// after them.
struct Token {
    std::string_view text;
    bool number = false;
};

// Holds one gap more than tokens, empty gaps included, so gaps[i] lies just before tokens[i]: "a
// 1.5" gives the gaps "", " " and "".
struct Tokens {
    std::vector<Token> tokens;
    std::vector<std::string_view> gaps;  // gaps[0] before the first token, gaps.back() after the last
};

Tokens Split(std::string_view line, char point)
{
    Tokens split;
    std::size_t at = 0;
    for (;;) {
        const std::size_t gapStart = at;
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        split.gaps.push_back(line.substr(gapStart, at - gapStart));
        if (at == line.size())
            return split;
        const std::size_t start = at;
        std::size_t end = NumberEnd(line, at, point);
        const bool number = end > at;
        if (!number) {
            // A word runs to the next blank or number.
            end = at + 1;
            // Starting one character on keeps the token from being empty, so Split moves forward
            // on every pass. A number glued to a word becomes a token of its own, with an empty
            // gap between.
            while (end < line.size() && !IsBlank(line[end]) && NumberEnd(line, end, point) == end)
                ++end;
        }
        split.tokens.push_back({line.substr(start, end - start), number});
        at = end;
    }
}

bool SameValue(std::string_view expected, std::string_view found, char point, double tolerance)
{
    return WithinTolerance(NumberValue(expected), NumberValue(found, point), tolerance);
}

std::optional<unsigned> Compare(const Tokens& expected, const Tokens& found, char point, double tolerance)
{
    if (expected.tokens.size() != found.tokens.size())
        return std::nullopt;
    unsigned kinds = 0;
    for (std::size_t i = 0; i < expected.tokens.size(); ++i) {
        const Token& want = expected.tokens[i];
        const Token& got = found.tokens[i];
        if (want.number != got.number)
            return std::nullopt;
        if (want.text == got.text)
            continue;
        if (!want.number || !SameValue(want.text, got.text, point, tolerance))
            return std::nullopt;
        // A number with a comma counts as that alone: "0,3" for "0.300000" sets kCommaDecimalPoint
        // and not kNumberPrinting.
        if (point == ',' && got.text.find(',') != std::string_view::npos)
            kinds |= kCommaDecimalPoint;
        else
            kinds |= kNumberPrinting;
    }
    if (expected.gaps.front() != found.gaps.front())
        kinds |= kLeadingBlanks;
    // Only a shorter tail counts as lacking; a longer one, or one as long but of other blanks,
    // counts as extra. On a line without tokens the single gap is both front and back, so it can
    // set a leading and a trailing kind together.
    if (expected.gaps.back().size() > found.gaps.back().size())
        kinds |= kLacksTrailingBlanks;
    else if (expected.gaps.back() != found.gaps.back())
        kinds |= kExtraTrailingBlanks;
    // The token counts are equal here, so both gap lists have the same length and one index serves
    // both.
    for (std::size_t i = 1; i + 1 < expected.gaps.size(); ++i)
        if (expected.gaps[i] != found.gaps[i])
            kinds |= kBlanksBetween;
    return kinds;
}

struct KindWords {
    FormatKind kind;
    const char* everyLine;  // after "every line "
    const char* someLines;  // after "12 lines "
};

constexpr std::array<KindWords, kFormatKindCount> kKindWords{{
    {kLacksTrailingBlanks, "lacks its trailing blanks", "lack their trailing blanks"},
    {kExtraTrailingBlanks, "has other blanks after its last number", "have other blanks after their last number"},
    {kLeadingBlanks, "has other blanks before its first number", "have other blanks before their first number"},
    {kBlanksBetween, "has other blanks or tabs between its numbers", "have other blanks or tabs between their numbers"},
    {kNumberPrinting, "prints a number another way, with the same value",
        "print a number another way, with the same value"},
    {kCommaDecimalPoint, "has a comma for a decimal point", "have a comma for a decimal point"},
}};

// Not a kind FormatOnlyDifference finds: the "\r" is taken off every line
// before its text is compared, and counted apart.
constexpr KindWords kCrlfWords{
    FormatKind{}, "ends in \"\\r\\n\" instead of \"\\n\"", "end in \"\\r\\n\" instead of \"\\n\""};

std::string Sentence(const KindWords& words, std::int64_t lines, std::int64_t allLines, std::int64_t firstLine)
{
    // A file of one line falls through to its line number.
    if (lines == allLines && lines > 1)
        return std::string("every line ") + words.everyLine;
    if (lines == 1)
        return "line " + GroupedNumber(firstLine) + " " + words.everyLine;
    return GroupedNumber(lines) + " lines " + words.someLines + ", the first is line " + GroupedNumber(firstLine);
}

}  // namespace

std::optional<unsigned> FormatOnlyDifference(std::string_view expected, std::string_view found, double tolerance)
{
    if (expected == found)
        return 0u;
    const Tokens want = Split(expected, '.');
    // The point is tried first: "1,5" for "1.5" then splits into three tokens against one and
    // fails, and the pass below reads it as one number.
    if (auto kinds = Compare(want, Split(found, '.'), '.', tolerance))
        return kinds;
    if (found.find(',') == std::string_view::npos)
        return std::nullopt;
    return Compare(want, Split(found, ','), ',', tolerance);
}

std::string FormatSentence(FormatKind kind, std::int64_t lines, std::int64_t allLines, std::int64_t firstLine)
{
    // The match is exact, so several bits together find no entry and give an empty text: pass one
    // kind at a time.
    for (const KindWords& words : kKindWords)
        if (words.kind == kind)
            return Sentence(words, lines, allLines, firstLine);
    return {};
}

std::string CrlfSentence(std::int64_t lines, std::int64_t allLines, std::int64_t firstLine)
{
    return Sentence(kCrlfWords, lines, allLines, firstLine);
}

}  // namespace grading
