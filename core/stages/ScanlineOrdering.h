// Rebuilds the traced outline in scanline order: a lone top point, then the
// left/right pair of every following row.
#pragma once

#include "core/files/StageFault.h"
#include "core/stages/Scene.h"

#include <cstdint>
#include <optional>
#include <vector>

class StageFile;

// Reorders the first `count` entries of `table`, sets `count` to the new
// number of entries and writes "test.out". Called with g_outline and
// g_outlineCount.
std::optional<FileError> OrderOutline(std::vector<ScanPoint>& table, std::int32_t& count);

// The lines of "test.out" for the first `count` entries of `table`, into
// `file`.
void AppendOrderLines(StageFile& file, const std::vector<ScanPoint>& table, std::int32_t count);
