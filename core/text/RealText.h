// How a real number is shown in and read back from text. The input dialog,
// the command line and the scene files read numbers by this one rule, so a
// value typed in any of them means the same.
#pragma once

#include "core/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// "%.*g" with 15 significant digits in the C locale: 300 is shown as "300".
// What the dialog's fields show.
std::string FormatDialogReal(double value);

// Reads the whole of `text` as one real number: leading and trailing blanks
// and tabs are skipped; the rest must be one decimal number; a zero is
// accepted only when its text starts with the digit 0 (so "-0" and ".0" are
// refused); results that are not finite ("1e400", "inf", "nan") are
// refused, and so is a number too close to zero to be held ("1e-400").
// A refusal's reason is what is wrong, as a phrase that follows the quoted
// text ("is not a finite number. Only ..."). Does not depend on the user's
// locale.
Result<double> ReadReal(std::string_view text);

// The input dialog's reading of an edit field: ReadReal of the first 31
// characters, which is all an edit field hands over.
std::optional<double> ParseDialogReal(std::string_view text);

}  // namespace core
