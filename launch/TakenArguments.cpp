/*
 * Closes the gap in argv that taken arguments leave.
 */
#include "launch/TakenArguments.h"

namespace launch {

void RemoveArguments(int& argc, char** argv, int at, int count)
{
    // The last pass has i + count == argc, which moves the closing null down too.
    for (int i = at; i + count <= argc; ++i)
        argv[i] = argv[i + count];
    argc -= count;
}

}  // namespace launch
