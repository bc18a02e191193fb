// Rebuilds the traced outline in scanline order: a lone top point, then the
// left/right pair of every following row.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/StageDestination.h"

#include <optional>

namespace core {
class ReplacedFile;
}

// Reorders the first g_outlineCount entries of g_outline, sets
// g_outlineCount to the new number of entries and writes "test.out" with
// `writeFile`.
std::optional<core::FileError> OrderOutline(const StageFileWriter& writeFile = WriteStageFile);

// The lines of "test.out" for the first g_outlineCount entries of
// g_outline, into `file`.
void AppendOrderLines(core::ReplacedFile& file);
