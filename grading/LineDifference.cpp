/*
 * Tells why a line differs from the expected one, as a kind and a sentence to print. Both lines
 * are cut into numbers and the text between them; when that text agrees, the numbers are compared
 * pair by pair, and a line within the tolerance counts as equal. Otherwise a cut line, a longer
 * one, a comma and the numbers are tried in that order, with the text as the last resort. The
 * pieces are views into the caller's lines.
 */
#include "grading/LineDifference.h"

#include "core/text/PlainNumberText.h"
#include "grading/StageLineNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace core;

namespace grading {

namespace {

// A line cut into numbers ("-12", "0.297804") and the text between them.
struct Piece {
    std::string_view text;
    bool number = false;
};

// Walks the line once, with textStart marking where text not yet stored begins: "x = 300, y"
// becomes "x = ", "300" and ", y". Joined again, the pieces give the whole line.
std::vector<Piece> Pieces(std::string_view line)
{
    std::vector<Piece> pieces;
    std::size_t textStart = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = NumberEnd(line, at);
        if (end == at) {
            ++at;
            continue;
        }
        if (at > textStart)
            pieces.push_back({line.substr(textStart, at - textStart), false});
        pieces.push_back({line.substr(at, end - at), true});
        at = end;
        textStart = end;
    }
    if (textStart < line.size())
        pieces.push_back({line.substr(textStart), false});
    return pieces;
}

bool IsDecimal(std::string_view number)
{
    return number.find('.') != std::string_view::npos;
}

double Value(std::string_view number)
{
    return NumberValue(number);
}

// "0.297804" has 8 characters and its point at index 1, so 8 - 1 - 1 = 6; a number without a point
// gives 0.
std::size_t Decimals(std::string_view number)
{
    const std::size_t point = number.find('.');
    return point == std::string_view::npos ? 0 : number.size() - point - 1;
}

// One unit of the last printed digit apart, as two roundings of nearly
// the same value can be: 0.297804 and 0.297805, or 0.300000 and 0.299999.
bool OneInTheLastDigit(std::string_view expected, std::string_view found)
{
    const std::size_t decimals = Decimals(expected);
    if (decimals != Decimals(found))
        return false;
    const double unit = std::pow(10.0, -static_cast<double>(decimals));
    const double apart = std::fabs(Value(expected) - Value(found));
    // Doubles are not exact, so a window around one unit stands in for equality: 1.25 and 1.26 are
    // about 0.01 apart and pass, while 1.25 and 1.27 are about 0.02 apart, beyond 0.015, and do
    // not.
    return apart > 0.5 * unit && apart < 1.5 * unit;
}

bool TextsWithinTolerance(std::string_view expected, std::string_view found, double tolerance)
{
    return WithinTolerance(Value(expected), Value(found), tolerance);
}

// The name of the number at `ordinal` (from 1).
std::string FieldName(std::size_t ordinal, const FieldNames& fields)
{
    if (ordinal >= 1 && ordinal <= fields.size())
        return std::string(fields[ordinal - 1]);
    return "number " + std::to_string(ordinal);
}

std::string NumberDifference(
    std::size_t ordinal, std::string_view expected, std::string_view found, const FieldNames& fields)
{
    return FieldName(ordinal, fields) + " differs: " + std::string(expected) + " expected, " + std::string(found)
        + " found";
}

// Two numbers exchanged and every other the same: x and y written the
// wrong way round.
std::optional<LineDifference> Swapped(
    const std::vector<Piece>& expected, const std::vector<Piece>& found, const FieldNames& fields)
{
    std::vector<std::size_t> differing;  // indexes into the pieces
    std::vector<std::size_t> ordinals;
    std::size_t ordinal = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i].number)
            continue;
        ++ordinal;
        // The tolerance plays no part here: a third number whose text differs, however slightly,
        // rules a swap out.
        if (expected[i].text != found[i].text) {
            differing.push_back(i);
            ordinals.push_back(ordinal);
        }
    }
    // With 300 and 100 expected and 100 and 300 found, each text must turn up in the other's
    // place; 100 and 301 would be two plain differences.
    if (differing.size() != 2 || expected[differing[0]].text != found[differing[1]].text
        || expected[differing[1]].text != found[differing[0]].text)
        return std::nullopt;
    const std::string which = FieldName(ordinals[0], fields) + " and " + FieldName(ordinals[1], fields);
    return LineDifference{LineDifferenceKind::Swapped,
        which + " swapped: " + std::string(expected[differing[0]].text) + " and "
            + std::string(expected[differing[1]].text) + " expected, in the other order",
        which};
}

// Both lines have the same text between their numbers; which numbers
// differ, and how.
std::optional<LineDifference> CompareNumbers(
    const std::vector<Piece>& expected, const std::vector<Piece>& found, double tolerance, const FieldNames& fields)
{
    std::size_t ordinal = 0;
    std::size_t differing = 0;
    bool allInLastDigit = true;
    std::string first;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i].number)
            continue;
        ++ordinal;
        const std::string_view want = expected[i].text;
        const std::string_view got = found[i].text;
        if (want == got)
            continue;
        // Numbers without a point get no tolerance, so 101 against 102 counts as a difference
        // however large the tolerance is.
        if (tolerance > 0.0 && IsDecimal(want) && IsDecimal(got) && TextsWithinTolerance(want, got, tolerance))
            continue;
        if (differing++ == 0)
            first = NumberDifference(ordinal, want, got, fields);
        // Without the test for a point, 101 and 102 would pass as a last digit apart, their unit
        // being 1. One number further off settles it for the whole line.
        allInLastDigit = allInLastDigit && IsDecimal(want) && OneInTheLastDigit(want, got);
    }
    if (differing == 0)
        return std::nullopt;
    // Asked before the last digit, because 0.1 and 0.2 exchanged fit both descriptions.
    if (auto swapped = Swapped(expected, found, fields))
        return swapped;
    const std::string more = differing > 1 ? " (and " + GroupedNumber(differing - 1) + " more)" : "";
    if (allInLastDigit)
        return LineDifference{LineDifferenceKind::LastDigit, "only the last printed digit: " + first + more, {}};
    return LineDifference{LineDifferenceKind::Numbers, first + more, {}};
}

// CompareNumbers and Swapped index both lists with one index, so they rely on the equal sizes and
// kinds checked here.
bool SameTextAroundNumbers(const std::vector<Piece>& expected, const std::vector<Piece>& found)
{
    if (expected.size() != found.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].number != found[i].number)
            return false;
        if (!expected[i].number && expected[i].text != found[i].text)
            return false;
    }
    return true;
}

// Every character that differs is a comma where a decimal point belongs.
bool OnlyCommaForPoint(std::string_view expected, std::string_view found)
{
    if (expected.size() != found.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != found[i] && !(expected[i] == '.' && found[i] == ','))
            return false;
    return true;
}

std::size_t FirstDifferentCharacter(std::string_view expected, std::string_view found)
{
    std::size_t at = 0;
    while (at < expected.size() && at < found.size() && expected[at] == found[at])
        ++at;
    return at;
}

std::string Characters(std::size_t count)
{
    return Counted(count, "character", "characters");
}

}  // namespace

std::optional<LineDifference> CompareLine(
    std::string_view expected, std::string_view found, double tolerance, const FieldNames& fields)
{
    if (expected == found)
        return std::nullopt;
    const std::vector<Piece> expectedPieces = Pieces(expected);
    const std::vector<Piece> foundPieces = Pieces(found);
    const bool sameText = SameTextAroundNumbers(expectedPieces, foundPieces);
    // Within the tolerance the line agrees, whatever else differs in its
    // numbers' text; otherwise the numbers' difference is told below.
    std::optional<LineDifference> numbers;
    if (sameText) {
        numbers = CompareNumbers(expectedPieces, foundPieces, tolerance, fields);
        if (!numbers.has_value() && tolerance > 0.0)
            return std::nullopt;
    }
    // Equal lines have returned already, so the found line is truly shorter, possibly empty. A cut
    // inside a number, 1 for 12, is told as shorter and not as another value.
    if (expected.starts_with(found))
        return LineDifference{LineDifferenceKind::Shorter,
            "shorter: " + Characters(found.size()) + " instead of " + GroupedNumber(static_cast<std::int64_t>(expected.size())), {}};
    if (found.starts_with(expected))
        return LineDifference{LineDifferenceKind::Longer,
            "longer: " + Characters(found.size() - expected.size()) + " more after the expected text", {}};
    if (OnlyCommaForPoint(expected, found))
        return LineDifference{LineDifferenceKind::CommaDecimalPoint, "a comma where the decimal point belongs", {}};
    // A difference is held here for certain: the lines are unequal while their text agrees, so
    // some number differs, and a line within the tolerance has returned above.
    if (sameText)
        return numbers;
    // Neither line begins with the other here, so the index lies inside both; the 1 added makes
    // the count start from 1.
    return LineDifference{LineDifferenceKind::Text,
        "the text differs from character "
            + GroupedNumber(static_cast<std::int64_t>(FirstDifferentCharacter(expected, found) + 1)) + " on", {}};
}

}  // namespace grading
