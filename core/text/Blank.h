// What counts as a blank between the words and numbers of a line: a space
// or a tab. The stage files, the scene files and the dialog's numbers are
// all read with this one rule, so a tab means the same everywhere.
#pragma once

namespace core {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace core
