#include "StageFault.h"

#include "MessageText.h"

std::string FileError::Message() const
{
    return "Could not write " + QuotedForMessage(fileName) + ": " + reason + ". The previous file is unchanged.";
}
