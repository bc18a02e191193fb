// Text from a student (a folder's name, a line of a stage file) made safe
// to stand in an HTML page: it shows as the text it is and never as markup.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// `text` with &, <, >, " and ' as character references, every control
// character but the tab as the four characters "\xNN", and beyond ASCII
// what SpelledOutBeyondAscii spells out (bytes that are not UTF-8, the C1
// controls, the bidirectional formatting characters, the byte-order mark),
// as the terminal's report shows them.
void AppendHtmlEscaped(std::string& out, std::string_view text);
std::string HtmlEscaped(std::string_view text);

// A name a student chose (a folder's, a line of a file) as the terminal's
// report and the gradebooks spell it (SpelledOutName: the backslash doubled,
// invisible and format characters spelled out), then escaped as above, so
// that two different names never look alike on the page.
void AppendHtmlName(std::string& out, std::string_view name);
std::string HtmlName(std::string_view name);

}  // namespace reports
