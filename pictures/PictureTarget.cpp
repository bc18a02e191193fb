/*
 * Recognises the name that stands for standard output and writes a picture's bytes there, turning
 * a failed write into a message and success into nothing.
 */
#include "pictures/PictureTarget.h"

#include "core/files/StandardOutputBytes.h"

using namespace core;

namespace pictures {

bool IsStandardOutputName(std::string_view path)
{
    return path == kStandardOutputName;
}

std::optional<std::string> WriteToStandardOutput(const char* data, std::size_t size)
{
    if (const Result<void> written = WriteWholeToStandardOutput({data, size}); written.Failed())
        return "Could not write the picture to standard output: " + written.Why() + ".";
    return std::nullopt;
}

}  // namespace pictures
