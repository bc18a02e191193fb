/*
 * Sees that a failed write to standard output ends in a message and in a failing exit status.
 */
#include "cli/StandardOutput.h"

#include "cli/ProgramOptions.h"
#include "core/files/StandardOutputBytes.h"
#include "core/text/Tell.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

using namespace core;

namespace cli {

namespace {

int WriteFailure(int status, const std::string& reason)
{
    Tell("Could not write to standard output: " + reason + ".");
    return status == kExitDone ? kExitWriteFailed : status;
}

}  // namespace

int FinishStandardOutput(int status)
{
    // Cleared so that an old error is not taken for the flush's; a stream that failed earlier can
    // leave it 0, and then the general reason is told.
    errno = 0;
    std::cout.flush();
    if (!std::cout.fail())
        return status;
    return WriteFailure(status, errno != 0 ? std::strerror(errno) : "the write failed");
}

int PrintWhole(std::string_view text)
{
    if (const Result<void> written = WriteWholeToStandardOutput(text); written.Failed())
        return WriteFailure(kExitDone, written.Why());
    return kExitDone;
}

}  // namespace cli
