// What the program tells of a wrong command line: why, in the form of every
// message (core/text/Tell.h), and the hint where the options are explained.
#pragma once

#include <string_view>

namespace cli {

// Tells `why` the command line is refused, adds where the options are
// explained, and returns kExitBadCommandLine.
int RefuseCommandLine(std::string_view why);

}  // namespace cli
