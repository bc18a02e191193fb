#include "cli/StandardOutput.h"

#include "cli/RenderOptions.h"

#include <cerrno>
#include <cstring>
#include <iostream>

int FinishStandardOutput(int status)
{
    errno = 0;
    std::cout.flush();
    if (!std::cout.fail())
        return status;
    const int error = errno;
    std::cerr << "tintrax: Could not write to standard output: "
              << (error != 0 ? std::strerror(error) : "the write failed") << ".\n";
    return status == kRenderDone ? kRenderWriteFailed : status;
}
