// A small file read whole, no further than a bound: a scene file, a roster.
// The bound keeps a file named by mistake (a video, a log that keeps
// growing) from filling the memory, and it holds for a file that grows
// while it is read as well as for one whose size says so at once.
#pragma once

#include "core/Result.h"
#include "core/files/RetryingCalls.h"

#include <cstddef>
#include <string>

namespace core {

// The text of the plain file at `path` when it holds at most `mostBytes`
// bytes. Fails with the reason as a message tells it: the system's ("No
// such file or directory", "not a plain file", ...), or `tooLarge` when
// the file holds more.
Result<std::string> ReadSmallFile(
    const std::string& path, std::size_t mostBytes, const std::string& tooLarge, LinkRule links = LinkRule::Follow);

}  // namespace core
