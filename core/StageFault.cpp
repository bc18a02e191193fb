#include "StageFault.h"

std::string FileError::Message() const
{
    return "Could not write \"" + fileName + "\": " + reason + ". The previous file is unchanged.";
}
