/*
 * Decides whether a text is one strict JSON value, without building anything from it. The UTF-8
 * check runs over the whole text first; then a reader walks the grammar with a single position
 * that moves only forward. A failed read is passed straight up and ends the parse, so nothing has
 * to restore the position. Objects and arrays call back into the value reader with a depth that
 * bounds the recursion.
 */
#include "fuzz/StrictJson.h"

#include <cstdint>
#include <string>

namespace {

// A recursive-descent reader over the text; each Read* consumes one
// element of the grammar or reports that it cannot.
class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : m_text(text)
    {
    }

    bool ReadDocument()
    {
        SkipBlanks();
        if (!ReadValue(0))
            return false;
        SkipBlanks();
        // A value followed by anything but blanks is refused here: "1 2" stops at the 2.
        return m_at == m_text.size();
    }

private:
    // Deeper nesting than a gradebook has is refused rather than recursed into.
    static constexpr int kDeepest = 64;

    bool AtEnd() const { return m_at >= m_text.size(); }
    // The end reads as '\0', which no rule of the grammar accepts, so callers can test the next
    // character without checking for the end first. ReadString has to tell the two apart and asks
    // AtEnd itself.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_at;
    }

    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++m_at;
        return true;
    }

    bool TakeWord(std::string_view word)
    {
        // substr shortens the piece near the end of the text, so a cut-off word such as "tru"
        // compares unequal instead of reading past the end.
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    bool ReadValue(int depth)
    {
        // The outermost value has depth 0, so 65 nested arrays pass if the innermost is empty; a
        // value inside that one would have depth 65 and is refused.
        if (depth > kDeepest)
            return false;
        switch (Peek()) {
        case '{':
            return ReadObject(depth);
        case '[':
            return ReadArray(depth);
        case '"':
            return ReadString();
        case 't':
            return TakeWord("true");
        case 'f':
            return TakeWord("false");
        case 'n':
            return TakeWord("null");
        default:
            // Whatever starts no other value lands here, the end of the text included, and fails
            // for want of a digit.
            return ReadNumber();
        }
    }

    bool ReadObject(int depth)
    {
        Take('{');
        SkipBlanks();
        // An empty object is accepted only here. After a comma the loop demands another key, which
        // is what refuses {"a":1,}.
        if (Take('}'))
            return true;
        for (;;) {
            SkipBlanks();
            if (!ReadString())
                return false;
            SkipBlanks();
            if (!Take(':'))
                return false;
            SkipBlanks();
            if (!ReadValue(depth + 1))
                return false;
            SkipBlanks();
            if (Take('}'))
                return true;
            if (!Take(','))
                return false;
        }
    }

    bool ReadArray(int depth)
    {
        Take('[');
        SkipBlanks();
        // As with objects, the closing bracket is tried before the loop, so [] passes and [1,]
        // does not.
        if (Take(']'))
            return true;
        for (;;) {
            SkipBlanks();
            if (!ReadValue(depth + 1))
                return false;
            SkipBlanks();
            if (Take(']'))
                return true;
            if (!Take(','))
                return false;
        }
    }

    bool ReadDigits()
    {
        const std::size_t start = m_at;
        while (Peek() >= '0' && Peek() <= '9')
            ++m_at;
        return m_at > start;
    }

    bool ReadNumber()
    {
        Take('-');
        // A leading 0 stands alone as the whole part: "0.5" and "-0" pass, "01" does not.
        if (Take('0')) {
            if (Peek() >= '0' && Peek() <= '9')
                return false;  // no leading zeros
        } else if (!ReadDigits()) {
            return false;
        }
        if (Take('.') && !ReadDigits())
            return false;
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            // At most one sign is taken, so "1e+5" and "1e-5" pass while "1e+-5" finds no digit
            // after the plus.
            if (!Take('+'))
                Take('-');
            if (!ReadDigits())
                return false;
        }
        return true;
    }

    bool ReadHex4(unsigned& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            // Each digit shifts the earlier ones up by four bits: "00e9" gives 14 * 16 + 9 = 233.
            value = value * 16 + digit;
            ++m_at;
        }
        return true;
    }

    // After "\u": one code unit, or a surrogate pair whole.
    bool ReadUnicodeEscape()
    {
        unsigned unit = 0;
        if (!ReadHex4(unit))
            return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;  // a low surrogate alone
        if (unit < 0xD800 || unit > 0xDBFF)
            return true;
        unsigned low = 0;
        return TakeWord("\\u") && ReadHex4(low) && low >= 0xDC00 && low <= 0xDFFF;
    }

    bool ReadString()
    {
        if (!Take('"'))
            return false;
        for (;;) {
            if (AtEnd())
                return false;
            const auto byte = static_cast<unsigned char>(m_text[m_at++]);
            if (byte == '"')
                return true;
            // Control characters must be escaped. Bytes from 0x80 up pass here because
            // IsStrictJson has already checked the UTF-8.
            if (byte < 0x20)
                return false;
            if (byte != '\\')
                continue;
            const char escape = Peek();
            // This may step one past the end when the text stops after a backslash. The '\0' from
            // Peek then fails the test below, and the parse ends before the position is used
            // again.
            ++m_at;
            if (escape == 'u') {
                if (!ReadUnicodeEscape())
                    return false;
            } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos || escape == '\0') {
                return false;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            // The lead byte settles the length. C0 and C1 could only begin overlong forms and F5
            // upwards only codes beyond the range, so they are refused with the stray continuation
            // bytes.
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Only the whole code shows these cases: E0 80 80 decodes to 0, and F4 90 80 80 to
        // 0x110000. Two-byte forms need no test, since a lead of C2 already means at least 0x80.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

bool IsStrictJson(std::string_view text)
{
    // The order matters: the reader inside strings relies on the bytes being valid UTF-8.
    return IsValidUtf8(text) && JsonReader(text).ReadDocument();
}
