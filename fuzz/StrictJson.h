// Whether a text is one JSON value as RFC 8259 defines it, strictly: no
// trailing commas, no comments, no control characters or lone surrogates
// in strings, nothing after the value, and the whole text valid UTF-8. A
// grading script's parser is as strict as this, or stricter.
#pragma once

#include <string_view>

bool IsStrictJson(std::string_view text);

// Whether `text` is valid UTF-8: no stray continuation bytes, no overlong
// forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
