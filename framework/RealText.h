// How a real number is shown in and read back from an edit field. The input
// dialog and the command line of the render mode read numbers by this one
// rule, so a value typed in either place means the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "%.*g" with 15 significant digits in the C locale: 300 is shown as "300".
std::string FormatDialogReal(double value);

// Reads back what FormatDialogReal shows or a user types: at most the first
// 31 characters count; leading blanks and tabs are skipped; the longest
// decimal number is read; only blanks and tabs may follow it; a zero is
// accepted only when the first character after the blanks is the digit 0.
// Results that are not finite (an overflow such as "1e400", "inf", "nan")
// are refused as well. Returns nothing when the text is refused. Does not
// depend on the user's locale.
std::optional<double> ParseDialogReal(std::string_view text);
