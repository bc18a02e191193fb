#include "cli/StandardOutput.h"

#include "cli/ProgramOptions.h"
#include "core/files/RetryingCalls.h"
#include "core/text/Tell.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

using namespace core;

namespace cli {

namespace {

int WriteFailure(int status, int error)
{
    Tell("Could not write to standard output: " + std::string(error != 0 ? std::strerror(error) : "the write failed") + ".");
    return status == kExitDone ? kExitWriteFailed : status;
}

}  // namespace

int FinishStandardOutput(int status)
{
    errno = 0;
    std::cout.flush();
    if (!std::cout.fail())
        return status;
    return WriteFailure(status, errno);
}

int PrintWhole(std::string_view text)
{
    // What std::cout holds goes first, so that the order stays as written.
    if (const int status = FinishStandardOutput(kExitDone); status != kExitDone)
        return status;
    if (const int error = WriteWhole(STDOUT_FILENO, text.data(), text.size()); error != 0)
        return WriteFailure(kExitDone, error);
    return kExitDone;
}

}  // namespace cli
