/*
 * Flushes standard output at the end of a run and turns a failure into a message and an exit
 * status.
 */
#include "course/StandardOutput.h"

#include "course/ProgramMessages.h"
#include "course/ProgramOptions.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

int FinishStandardOutput(int status)
{
    // Cleared so that a stale code is not reported as the reason.
    errno = 0;
    std::cout.flush();
    if (!std::cout.fail())
        return status;
    const int error = errno;
    Tell("Could not write to standard output: " + std::string(error != 0 ? std::strerror(error) : "the write failed") + ".");
    return status == kExitDone ? kExitWriteFailed : status;
}
