// Where a stage file goes. A stage knows the lines of its file; whoever
// runs it decides whether they become a real file in the current
// directory, go to a sink (the comparison forms them in memory), or are
// not formed at all.
#pragma once

#include "core/files/FileError.h"

#include <functional>
#include <optional>

namespace core {
class ReplacedFile;
}

// Appends a stage file's lines for the tables as they stand.
using StageLines = void (*)(core::ReplacedFile& file);

// Forms the file `fileName` with `lines` and takes it where it goes; returns
// the failure when it could not be written.
using StageFileWriter = std::function<std::optional<core::FileError>(const char* fileName, StageLines lines)>;

// Replaces the file `fileName` in the current directory, whole or not at all.
std::optional<core::FileError> WriteStageFile(const char* fileName, StageLines lines);

// Forms nothing and writes nothing, for a run that only wants the tables.
std::optional<core::FileError> WriteNoStageFile(const char* fileName, StageLines lines);
