// Bytes written to standard output whole, after what std::cout holds, so
// that the order stays as written. The summaries, the help texts and a
// picture or gradebook sent to "-" all reach standard output through here.
#pragma once

#include "core/Result.h"

#include <string_view>

namespace core {

// Flushes std::cout, then writes all of `bytes` to standard output; fails
// with the system's reason ("No space left on device") when either fails.
Result<void> WriteWholeToStandardOutput(std::string_view bytes);

}  // namespace core
