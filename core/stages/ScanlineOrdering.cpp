/*
 * Reorders the outline table in place, then hands the given writer the function that formats it.
 */
#include "core/stages/ScanlineOrdering.h"

#include "core/files/ReplacedFile.h"
#include "core/files/StageFileNames.h"
#include "core/stages/ScanlineSelection.h"
#include "core/stages/Scene.h"

#include <algorithm>
#include <cstddef>

using namespace core;

// One line " x = %i, y = %i, z = %i, StRobu = %i \n" per ordered point.
void AppendOrderLines(ReplacedFile& file)
{
    // A negative count becomes 0 and a larger one stops at the table's end: count 5 over 3 entries
    // gives 3 lines.
    const std::size_t n = std::min(g_outline.size(), static_cast<std::size_t>(std::max(g_outlineCount, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        const ScanPoint& point = g_outline[i];
        file.Append(" x = ");
        file.AppendInt(point.x);
        file.Append(", y = ");
        file.AppendInt(point.y);
        file.Append(", z = ");
        file.AppendInt(point.z);
        file.Append(", StRobu = ");
        file.AppendInt(point.edge);
        file.Append(" \n");
    }
}

std::optional<FileError> OrderOutline(const StageFileWriter& writeFile)
{
    // Must precede the write, because it updates the g_outlineCount that AppendOrderLines reads.
    SelectScanlineOrder(g_outline, g_outlineCount);
    return writeFile(kOrderFileName, AppendOrderLines);
}
