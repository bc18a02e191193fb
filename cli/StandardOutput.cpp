#include "cli/StandardOutput.h"

#include "cli/RenderOptions.h"

#include <cerrno>
#include <cstdio>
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

void HoldStandardOutput()
{
    // The C library takes the size only with a buffer given: it must live
    // as long as standard output does.
    static char held[64 * 1024];
    std::setvbuf(stdout, held, _IOFBF, sizeof held);
}
