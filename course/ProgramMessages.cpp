/*
 * Writes the program's messages to standard error; a refused command line also gets a help hint
 * and its exit status.
 */
#include "course/ProgramMessages.h"

#include "course/ProgramOptions.h"

#include <iostream>

void Tell(std::string_view message)
{
    std::cerr << "tintrax: " << message << "\n";
}

int RefuseCommandLine(std::string_view why)
{
    Tell(why);
    std::cerr << "Run \"tintrax --render --help\" to see what the program accepts.\n";
    return kExitBadCommandLine;
}
