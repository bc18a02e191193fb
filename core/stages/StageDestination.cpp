/*
 * Runs a stage's line callback into a replacement file, or skips both.
 */
#include "core/stages/StageDestination.h"

#include "core/files/ReplacedFile.h"

using namespace core;

std::optional<FileError> WriteStageFile(const char* fileName, StageLines lines)
{
    ReplacedFile file(fileName);
    lines(file);
    // The callback returns void, so this result alone reports failure.
    return file.Commit();
}

std::optional<FileError> WriteNoStageFile(const char*, StageLines)
{
    return std::nullopt;
}
