// Where a stage file goes. A stage knows the lines of its file; whoever
// runs it decides whether they become a real file in the current
// directory, go to a sink (the comparison forms them in memory), or are
// not formed at all.
#pragma once

#include "core/Result.h"
#include "core/files/FileError.h"

#include <functional>
#include <optional>

namespace core {
class ReplacedFile;
}

// Appends a stage file's lines for the tables as they stand.
using StageLines = void (*)(core::ReplacedFile& file);

// Forms the file `fileName` with `lines` and takes it where it goes; fails
// with the FileError when it could not be written.
using StageFileWriter = std::function<core::Result<void, core::FileError>(const char* fileName, StageLines lines)>;

// Replaces the file `fileName` in the current directory, whole or not at all.
core::Result<void, core::FileError> WriteStageFile(const char* fileName, StageLines lines);

// Forms nothing and writes nothing, for a run that only wants the tables.
core::Result<void, core::FileError> WriteNoStageFile(const char* fileName, StageLines lines);
