#include "core/files/SmallFile.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace core {

namespace {

// Reads one byte more than the bound, so that a file that grew past it
// after its size was looked at is known as too large too.
Result<std::string> ReadOpened(const OpenedForReading& file, std::size_t mostBytes, const std::string& tooLarge)
{
    if (file.status.st_size > static_cast<off_t>(mostBytes))
        return Fail(tooLarge);
    std::string text(mostBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ReadRetrying(file.descriptor, text.data() + size, text.size() - size);
        if (got < 0)
            return Fail(std::strerror(errno));
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > mostBytes)
        return Fail(tooLarge);
    text.resize(size);
    return text;
}

}  // namespace

Result<std::string> ReadSmallFile(
    const std::string& path, std::size_t mostBytes, const std::string& tooLarge, LinkRule links)
{
    const OpenedForReading file = OpenPlainFileForReading(path, links);
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return Fail(file.why);
    Result<std::string> text = ReadOpened(file, mostBytes, tooLarge);
    close(file.descriptor);
    return text;
}

}  // namespace core
