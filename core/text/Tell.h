// What the program tells on standard error, in one form for every mode:
// "tintrax: what happened". The pictures and the window's start say it
// this way too, so a script that reads the program's errors finds one form.
#pragma once

#include <iosfwd>
#include <string_view>

namespace core {

// Writes "tintrax: MESSAGE" and a line end to standard error.
void Tell(std::string_view message);

// The same to `errors`, for the parts of a mode that are handed the stream
// their errors go to.
void Tell(std::ostream& errors, std::string_view message);

}  // namespace core
