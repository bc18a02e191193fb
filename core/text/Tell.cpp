/*
 * Writes a message behind the program's name, to standard error by default.
 */
#include "core/text/Tell.h"

#include <iostream>

namespace core {

void Tell(std::string_view message)
{
    Tell(std::cerr, message);
}

void Tell(std::ostream& errors, std::string_view message)
{
    errors << "tintrax: " << message << "\n";
}

}  // namespace core
