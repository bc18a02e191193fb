#include "core/stages/StageDestination.h"

#include "core/files/ReplacedFile.h"

using namespace core;

Result<void, FileError> WriteStageFile(const char* fileName, StageLines lines)
{
    ReplacedFile file(fileName);
    lines(file);
    return file.Commit();
}

Result<void, FileError> WriteNoStageFile(const char*, StageLines)
{
    return {};
}
