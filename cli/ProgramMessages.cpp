/*
 * Tells why a command line is refused, points to the help, and returns the matching exit status.
 */
#include "cli/ProgramMessages.h"

#include "cli/ProgramOptions.h"
#include "core/text/Tell.h"

#include <iostream>

using namespace core;

namespace cli {

int RefuseCommandLine(std::string_view why)
{
    Tell(why);
    std::cerr << "Run \"tintrax --render --help\" to see what the program accepts.\n";
    return kExitBadCommandLine;
}

}  // namespace cli
