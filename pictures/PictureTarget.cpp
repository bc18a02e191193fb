#include "pictures/PictureTarget.h"

#include "core/files/RetryingCalls.h"

#include <cstring>

#include <unistd.h>

using namespace core;

namespace pictures {

bool IsStandardOutputName(std::string_view path)
{
    return path == kStandardOutputName;
}

std::optional<std::string> WriteToStandardOutput(const char* data, std::size_t size)
{
    if (const int error = WriteWhole(STDOUT_FILENO, data, size); error != 0)
        return "Could not write the picture to standard output: " + std::string(std::strerror(error)) + ".";
    return std::nullopt;
}

}  // namespace pictures
