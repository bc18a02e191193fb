#include "pictures/PictureTarget.h"

#include "core/files/StandardOutputBytes.h"

using namespace core;

namespace pictures {

bool IsStandardOutputName(std::string_view path)
{
    return path == kStandardOutputName;
}

Result<void> WriteToStandardOutput(const char* data, std::size_t size)
{
    if (const Result<void> written = WriteWholeToStandardOutput({data, size}); written.Failed())
        return Fail("Could not write the picture to standard output: " + written.Why() + ".");
    return Done();
}

}  // namespace pictures
