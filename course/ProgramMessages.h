// What the program tells on standard error, in one form for every mode:
// "tintrax: what happened", and for a wrong command line the hint where the
// options are explained.
#pragma once

#include <string_view>

// Writes "tintrax: MESSAGE" and a line end to standard error.
void Tell(std::string_view message);

// Tells `why` the command line is refused, adds where the options are
// explained, and returns kExitBadCommandLine.
int RefuseCommandLine(std::string_view why);
