/*
 * Converts a UTF-8 table text to a QString, empty when absent.
 */
#include "framework/StringResource.h"

QString AfxLoadString(unsigned id)
{
    const char* text = AfxFindString(id);
    return text != nullptr ? QString::fromUtf8(text) : QString();
}
