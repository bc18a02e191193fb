// How a value the user gave appears in a message: quoted, its control
// characters escaped so that the terminal shows them rather than obeys
// them, and shortened when it is long, with its length told instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most of a value a message shows.
inline constexpr std::size_t kShownValueLength = 60;
// The most of a file's full path a message shows: the longest path the
// system opens, so that a user can always find the file it names.
inline constexpr std::size_t kShownPathLength = 4096;

// "text" as it is when short and plain; "\x1b[31m" for control bytes;
// "first sixty bytes..." (131000 bytes) when longer than `shownLength`.
std::string QuotedForMessage(std::string_view value, std::size_t shownLength = kShownValueLength);
