// The numbers of a stage file's line, found and compared in one way by
// every part of the grading that reads them: the line difference, which
// names the field that differs, and the format difference, which tells a
// number printed another way from a wrong one.
#pragma once

#include <cstddef>
#include <string_view>

namespace grading {

bool IsDigit(char c);

// Where a number starting at `at` ends ("-12", "+7", "0.297804", "3e-01",
// with `point` as its decimal point), or `at` when none starts there.
std::size_t NumberEnd(std::string_view line, std::size_t at, char point = '.');

// The value of a number NumberEnd found, read with `point` as its decimal
// point.
double NumberValue(std::string_view number, char point = '.');

// Whether two values lie at most `tolerance` apart. The values come from
// exact decimals, but their difference worked out in binary is not exact
// (0.302058 - 0.302057 comes out a little above 0.000001), so a slack of a
// few units in the last place of the largest of the three is allowed: it
// covers what the reading and the subtraction can round, at any magnitude,
// and stays below the last printed digit of any number printed with at most
// fifteen significant digits.
bool WithinTolerance(double expected, double found, double tolerance);

}  // namespace grading
