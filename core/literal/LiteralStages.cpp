/*
 * Formats the global tables as text through stdio, one file per function. Each function keeps its
 * locale scope alive until it returns, so the numbers are formatted under the C locale, and
 * FinishFile folds write and close errors into its result.
 */
#include "core/literal/LiteralStages.h"

#include "core/files/StageFileNames.h"
#include "core/literal/ClassicLocale.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/Scene.h"

#include <cstdio>

namespace core {

bool WriteOutlineFileLiteral()
{
    const ClassicLocaleScope locale;
    std::FILE* file = std::fopen(kOutlineFileName, "w");
    if (!file)
        return false;
    for (std::int32_t i = 0; i < g_outlineCount; ++i) {
        const ScanPoint& point = g_outline[static_cast<std::size_t>(i)];
        // Reached only once the file is open, whereas WriteOutlineFile plots before it writes.
        PlotPoint(point.x, point.y, 0.0);
        std::fprintf(file, "%i, %i \n", point.x, point.y);
    }
    return FinishFile(file);
}

bool WriteIntensityFileLiteral()
{
    const ClassicLocaleScope locale;
    std::FILE* file = std::fopen(kIntensityFileName, "w");
    if (!file)
        return false;
    std::fprintf(file, "\n Intenziteta ogljisca 1 I(%f,%f) = %f \n", g_vertex[1].x, g_vertex[1].y, g_intensity[1]);
    std::fprintf(file, "\n Intenziteta ogljisca 2 I(%f,%f) = %f \n", g_vertex[2].x, g_vertex[2].y, g_intensity[2]);
    std::fprintf(file, "\n Intenziteta ogljisca 3 I(%f,%f) = %f \n", g_vertex[3].x, g_vertex[3].y, g_intensity[3]);
    return FinishFile(file);
}

bool WriteSpanFileLiteral()
{
    const ClassicLocaleScope locale;
    std::FILE* file = std::fopen(kSpanFileName, "w");
    if (!file)
        return false;
    // Spans are numbered from 1, so entry 0 is skipped and g_spanCount is itself the last index; a
    // count of 0 leaves an empty file.
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        std::fprintf(file, " \t %i \t %i \t  %i \t %f   \n", i, span.x, span.y, span.intensity);
    }
    return FinishFile(file);
}

}  // namespace core
