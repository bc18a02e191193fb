// How a value, a path or a line of a file appears in a message or a report:
// quoted, with everything a terminal would obey rather than show spelled
// out, and shortened when it is long, with its length told instead. Every
// text that came from outside the program reaches the terminal through
// QuotedForMessage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The most of a value a message shows.
inline constexpr std::size_t kShownValueLength = 60;
// The most of a file's full path a message shows: the longest path the
// system opens, so that a user can always find the file it names.
inline constexpr std::size_t kShownPathLength = 4096;

// "text" as it is when short and plain. Spelled out instead: the C0
// controls and DEL ("\t", "\n", "\r", "\x1b"), a backslash and a quote mark
// ("\\", "\""), bytes that are not UTF-8 ("\xff"), and the characters that
// are invisible or reorder what follows them: the C1 controls (U+0080 to
// U+009F, "\u009b"), the bidirectional marks, embeddings, overrides and
// isolates ("\u202e") and the byte-order mark ("\ufeff"). Longer than
// `shownLength` bytes: "first sixty bytes..." (131000 bytes).
std::string QuotedForMessage(std::string_view value, std::size_t shownLength = kShownValueLength);

// `text` with what a terminal or a page would obey or hide, beyond ASCII,
// spelled out: every byte that is not part of well-formed UTF-8 as the four
// characters "\xff", the C1 controls, the bidirectional formatting
// characters, the byte-order mark and the other invisible and format
// characters (IsSpelledOutCharacter) as "\u202e", or "\U000e0041" beyond
// the Basic Multilingual Plane. ASCII
// is left as it is, for the quoting of where the text goes (a message, a
// CSV field, a JSON string, an HTML page).
std::string SpelledOutBeyondAscii(std::string_view text);

// The one spelling of a name a student chose (a folder's name, a line of
// a file) wherever it is shown: in the terminal's report, the CSV and JSON
// gradebooks and the class page. SpelledOutBeyondAscii with the backslash
// itself doubled, so that no two different names come out alike: the
// byte 0xff is "\xff" and the four characters "\xff" are "\\xff"; a
// zero-width space is "\u200b", a tag character "\U000e0041". The ASCII
// controls and the quote mark are left to where the text goes, which has
// its own way of writing them.
std::string SpelledOutName(std::string_view text);

// A file's path as a message names it, where an editor finds it: escaped as
// above, without quote marks, shortened only past kShownPathLength.
std::string PathForMessage(std::string_view path);

// A line of a file as editors and compilers name it: "PATH:LINE:", the
// path as PathForMessage has it.
std::string PlaceForMessage(std::string_view path, std::int64_t line);

// One byte as the four characters "\x1b", the form every writer spells a
// byte in that it will not show as itself.
void AppendByteEscape(std::string& out, unsigned char byte);

}  // namespace core
