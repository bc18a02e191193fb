// Where a picture may go: a regular file (new or replaced), or standard
// output when its name is "-". Anything else in the file's place is left
// alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The name that sends a picture to standard output, as is usual for
// command-line programs.
inline constexpr std::string_view kStandardOutputName = "-";

bool IsStandardOutputName(std::string_view path);

// Why nothing may be written in `path`'s place, or nothing when a file may
// be written there: a symbolic link is not followed, and a device, a FIFO
// or a socket is not replaced by a plain file. A directory is left for the
// writing to refuse, with the system's reason.
std::optional<std::string> ReasonToLeavePictureTarget(const std::string& path);

// Writes all of [data, data + size) to standard output; returns the message
// when it could not.
std::optional<std::string> WriteToStandardOutput(const char* data, std::size_t size);
