/*
 * Makes text fit for HTML in two steps: characters that could mislead are spelled out first, then
 * markup characters are escaped. Names get a further spelling pass before both, and the
 * HtmlEscaped and HtmlName forms wrap the appending ones.
 */
#include "reports/HtmlText.h"

#include "core/text/MessageText.h"

#include <cstdint>

using namespace core;

namespace reports {

void AppendHtmlEscaped(std::string& out, std::string_view text)
{
    for (const char c : SpelledOutBeyondAscii(text)) {
        // Where char is signed, a UTF-8 byte such as 0xC4 is negative; compared as it is, it would
        // pass for a control character.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            if ((byte < 0x20 && c != '\t') || byte == 0x7F)
                AppendByteEscape(out, byte);
            else
                out += c;
        }
    }
}

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    AppendHtmlEscaped(out, text);
    return out;
}

void AppendHtmlName(std::string& out, std::string_view name)
{
    AppendHtmlEscaped(out, SpelledOutName(name));
}

std::string HtmlName(std::string_view name)
{
    std::string out;
    AppendHtmlName(out, name);
    return out;
}

}  // namespace reports
