// Standard output as a picture's place: a picture named "-" is written
// there. Every other name is a file, replaced as the stage files are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pictures {

// The name that sends a picture to standard output, as is usual for
// command-line programs.
inline constexpr std::string_view kStandardOutputName = "-";

bool IsStandardOutputName(std::string_view path);

// Writes all of [data, data + size) to standard output; returns the message
// when it could not.
std::optional<std::string> WriteToStandardOutput(const char* data, std::size_t size);

}  // namespace pictures
