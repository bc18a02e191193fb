// What the program prints must reach standard output, or the run says so:
// a full disk behind it (/dev/full) must not pass for success.
#pragma once

#include <string_view>

namespace cli {

// Flushes standard output. When that fails, tells why on standard error and
// returns the write failure's status in place of success; a status that
// already tells something graver is kept.
int FinishStandardOutput(int status);

// Writes all of `text` to standard output at once, as FinishStandardOutput
// does at the end: success, or the write failure told.
int PrintWhole(std::string_view text);

}  // namespace cli
