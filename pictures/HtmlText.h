// Text from a student (a folder's name, a line of a stage file) made safe
// to stand in an HTML page: it shows as the text it is and never as markup.
#pragma once

#include <string>
#include <string_view>

// `text` with &, <, >, " and ' as character references, and every byte
// that is not part of valid UTF-8, and every control character but the
// tab, as the four characters "\xNN".
void AppendHtmlEscaped(std::string& out, std::string_view text);
std::string HtmlEscaped(std::string_view text);
