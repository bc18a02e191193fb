/*
 * Two interchangeable stage writers: one runs the callback and commits, the other never calls it.
 */
#include "core/stages/StageDestination.h"

#include "core/files/StageFile.h"

std::optional<FileError> WriteStageFile(const char* fileName, StageLines lines)
{
    StageFile file(fileName);
    lines(file);
    // The callback returns void, so Commit's result is the only error returned.
    return file.Commit();
}

std::optional<FileError> WriteNoStageFile(const char*, StageLines)
{
    return std::nullopt;
}
