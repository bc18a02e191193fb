/*
 * Joins a command's refusal, then its file errors, into one text, empty without either.
 */
#include "view/CommandReport.h"

using namespace core;

std::string CommandReport::Message(bool fullPaths) const
{
    std::string text;
    if (refusal.has_value())
        text = refusal->message + " " + refusalConsequence;
    for (const FileError& error : fileErrors) {
        // Without a refusal, the first error gets no newline before it.
        if (!text.empty())
            text += "\n";
        text += error.Message(fullPaths);
    }
    return text;
}
