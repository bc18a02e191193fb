// Whether a line that differs from the expected one holds the same words
// and numbers all the same, and only their format differs: the blanks
// around and between them, tabs written as blanks, a number printed
// another way ("0.3" for "0.300000") or with a comma for its decimal
// point. Such a student has the numbers right.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grading {

// The kinds of format difference, as bits: a line may show several.
enum FormatKind : unsigned {
    kLacksTrailingBlanks = 1u << 0,
    kExtraTrailingBlanks = 1u << 1,
    kLeadingBlanks = 1u << 2,
    kBlanksBetween = 1u << 3,
    kNumberPrinting = 1u << 4,
    kCommaDecimalPoint = 1u << 5,
};
inline constexpr int kFormatKindCount = 6;

// The kinds by which `found` differs from `expected` when both hold the
// same words and numbers (each number within `tolerance`, or equal);
// nothing when they hold other words or numbers. Lines that are the same
// give 0.
std::optional<unsigned> FormatOnlyDifference(std::string_view expected, std::string_view found, double tolerance);

// What a kind says of the lines, once per file: "every line lacks its
// trailing blanks" when `lines` is all of them (`allLines`), else "12 lines
// lack their trailing blanks, the first is line 3". Counts and line numbers
// have their digits grouped, as everywhere in the human report.
std::string FormatSentence(FormatKind kind, std::int64_t lines, std::int64_t allLines, std::int64_t firstLine);
// The same of lines that end in "\r\n": "every line ends in "\r\n" instead
// of "\n"".
std::string CrlfSentence(std::int64_t lines, std::int64_t allLines, std::int64_t firstLine);

}  // namespace grading
