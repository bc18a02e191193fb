// koncni.out paired by pixel as well as by line: a student whose span loop
// stops one pixel early renumbers every later pixel, so that nearly every
// line differs by position while every pixel that is there is right. The
// pixels of both files are paired by (x, y); when they agree once the
// numbering is set aside, that is said, and the rows are read for the
// pattern: each row's last or first pixel missing, one pixel too many at
// each row's end or start, rows missing, doubled or in another order.
#pragma once

#include "core/files/RetryingCalls.h"
#include "grading/Diagnosis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grading {

struct SpanPixel {
    std::int32_t number = 0;  // the pixel's number on its line
    std::int32_t x = 0;
    std::int32_t y = 0;
    float intensity = 0;
};

// A span file's pixels in the order of its lines, read piece by piece.
class SpanPixels {
public:
    // The next piece of the file's text, cut anywhere.
    void Add(std::string_view text);
    // After the last piece.
    void Finish();

    const std::vector<SpanPixel>& Pixels() const { return m_pixels; }
    // The reference's: keeps a copy sorted by (y, x), to be looked up in.
    void SortForLookUp();
    const std::vector<SpanPixel>& Sorted() const { return m_sorted; }
    // What a student's file of as many pixels holds, for the bound of how
    // many are read side by side.
    std::size_t Bytes() const { return m_pixels.size() * sizeof(SpanPixel); }
    // Lines that hold no pixel: not four numbers.
    std::int64_t OtherLines() const { return m_otherLines; }

private:
    void AddLine(std::string_view line);

    std::vector<SpanPixel> m_pixels;
    std::vector<SpanPixel> m_sorted;
    std::int64_t m_otherLines = 0;
    std::string m_partial;
};

// The student's file, opened where the scan found it (the descriptor is
// taken), read no further than `limit` bytes; nothing when it cannot be read.
std::optional<SpanPixels> SpanPixelsOfFile(const core::OpenedForReading& file, std::int64_t limit);

// The diagnoses of a span file that differs (`reference` sorted for look-up): "renumbered-pixels" with the
// line from which the numbering parts, and the row patterns that explain
// the pixels missing or extra. Nothing when the pixels themselves differ.
std::vector<DiagnosisNote> DiagnoseSpans(const SpanPixels& reference, const SpanPixels& found, double tolerance);

}  // namespace grading
