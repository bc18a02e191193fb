// What one line of a stage file stands for, told from the tables the stage
// wrote it from: "outline point 17, on edge 1, row 117", "the left point of
// row 117", "span pixel 1,034 at x 299, y 101". Each reads the tables as
// they are when its own stage has just written its file.
#pragma once

#include <cstdint>
#include <string>

namespace grading {

// Line numbers count from 1. A line beyond the file's expected end has no
// meaning: the result is empty.
std::string OutlineLineMeaning(std::int64_t line);    // Tintrax.out, from g_outline in tracing order
std::string IntensityLineMeaning(std::int64_t line);  // int1.out
std::string OrderLineMeaning(std::int64_t line);      // test.out, from g_outline in scanline order
std::string SpanLineMeaning(std::int64_t line);       // koncni.out, from g_spans

}  // namespace grading
