// The string table: numbered texts of the program's resources.
#pragma once

#include <QString>

struct StringResource {
    unsigned id = 0;
    const char* text = "";  // UTF-8
};

// The text of string `id` in the program's string table, or null when the
// table has none.
const char* AfxFindString(unsigned id);

// The text of string `id` as a QString; empty when the table has none.
QString AfxLoadString(unsigned id);
