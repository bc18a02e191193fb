/*
 * Drains the buffered stream before writing to the raw descriptor, and turns the errno value of
 * whichever step failed into the failure text.
 */
#include "core/files/StandardOutputBytes.h"

#include "core/files/RetryingCalls.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

namespace core {

namespace {

Failure<std::string> SystemFailure(int error)
{
    return Fail(std::string(error != 0 ? std::strerror(error) : "the write failed"));
}

}  // namespace

Result<void> WriteWholeToStandardOutput(std::string_view bytes)
{
    // Cleared so that a failure that sets no errno gets the generic text, not a stale reason.
    errno = 0;
    std::cout.flush();
    if (std::cout.fail())
        return SystemFailure(errno);
    if (const int error = WriteWhole(STDOUT_FILENO, bytes.data(), bytes.size()); error != 0)
        return SystemFailure(error);
    return Done();
}

}  // namespace core
