// Number text for the stage files, byte for byte what C's "%i" and "%f" give
// in the C locale, whatever the user's locale, without going through printf.
#pragma once

#include <cstdint>

// Each writes at `out` and returns one past the last character written.
// `out` must have room for kMaxNumberText characters.
inline constexpr int kMaxNumberText = 330;  // "%f" of -DBL_MAX is 317 characters

char* WriteInt(char* out, std::int64_t value);   // "%i"
char* WriteFixed6(char* out, double value);      // "%f": "nan", "-nan", "inf", "-inf" too
