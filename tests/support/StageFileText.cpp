/*
 * Parses the stage files with stream extraction, stopping at the first entry that does not fit, so
 * an empty text gives an empty list.
 */
#include "tests/support/StageFileText.h"

#include "tests/support/FileText.h"

#include <cstdlib>
#include <sstream>
#include <string>

std::vector<OutlineLine> ReadOutlineFile(const std::filesystem::path& path)
{
    std::vector<OutlineLine> points;
    std::istringstream lines(ReadFileText(path));
    OutlineLine point;
    char comma = 0;
    // For "12, 34" the comma is read as a character and the space after it is skipped.
    while (lines >> point.x >> comma >> point.y)
        points.push_back(point);
    return points;
}

// The intensity goes through strtod, which reads "nan" and "-nan" as a
// stream does not.
std::vector<SpanLine> ReadSpanFile(const std::filesystem::path& path)
{
    std::vector<SpanLine> spans;
    std::istringstream lines(ReadFileText(path));
    SpanLine span;
    std::string intensity;
    while (lines >> span.entry >> span.x >> span.y >> intensity) {
        span.intensity = std::strtod(intensity.c_str(), nullptr);
        spans.push_back(span);
    }
    return spans;
}
