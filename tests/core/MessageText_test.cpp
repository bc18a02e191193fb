#include "core/files/FileError.h"
#include "core/text/MessageText.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// `inner` in quotes, then `after`; appended piece by piece for GCC 12 (see
// tintrax_warnings in CMakeLists.txt).
std::string Shown(const std::string& inner, const std::string& after = "")
{
    std::string shown = "\"";
    shown += inner;
    shown += '"';
    shown += after;
    return shown;
}

struct ShownCase {
    const char* what;
    std::string value;
    std::string shown;
};

TEST(QuotedForMessage, ShowsShortValuesWholeAndLongOnesShortenedWithTheirLength)
{
    const std::string sixty(60, 'a');
    // "é" is two bytes; the cut must not split it.
    const std::string acuteAcrossTheCut = std::string(59, 'a') + "\xc3\xa9" + "zz";
    const ShownCase cases[] = {
        {"plain", "300,100,0", "\"300,100,0\""},
        {"empty", "", "\"\""},
        {"exactly the shown length", sixty, Shown(sixty)},
        {"one byte more", sixty + "b", Shown(sixty + "...", " (61 bytes)")},
        {"control characters", "a\tb\nc\rd\x1b[31m\x7f", "\"a\\tb\\nc\\rd\\x1b[31m\\x7f\""},
        {"a long value of control bytes", std::string(131000, '\x01'),
            Shown(
                [] {
                    std::string escaped;
                    for (int i = 0; i < 60; ++i)
                        escaped += "\\x01";
                    return escaped + "...";
                }(),
                " (131000 bytes)")},
        {"a character across the cut", acuteAcrossTheCut, Shown(std::string(59, 'a') + "...", " (63 bytes)")},
        {"UTF-8 within the length", "Lu\xc4\x8d", "\"Lu\xc4\x8d\""},
        // What a terminal obeys or hides, and what is not UTF-8 at all.
        {"a raw C1 control", "a\x9b" "31mb", "\"a\\x9b31mb\""},
        {"a C1 control as UTF-8", "a\xc2\x9b" "31mb", "\"a\\u009b31mb\""},
        {"a bidirectional override", "abc\xe2\x80\xae" "fed", "\"abc\\u202efed\""},
        {"an isolate", "\xe2\x81\xa6x", "\"\\u2066x\""},
        {"a byte-order mark", "\xef\xbb\xbfkey", "\"\\ufeffkey\""},
        {"an overlong form", "\xc0\xaf", "\"\\xc0\\xaf\""},
        {"a surrogate", "\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"a sequence cut short", "ab\xe2\x80", "\"ab\\xe2\\x80\""},
        {"a character beyond the planes", "\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        {"a quote mark and a backslash", "say \"a\\b\"", "\"say \\\"a\\\\b\\\"\""},
        {"a four-byte character", "\xf0\x9f\x99\x82", "\"\xf0\x9f\x99\x82\""},
    };
    for (const ShownCase& shownCase : cases)
        EXPECT_EQ(QuotedForMessage(shownCase.value), shownCase.shown) << shownCase.what;
}

// The gradebooks and the class report quote in their own way and take only
// what lies beyond ASCII from the messages' rule.
TEST(SpelledOutBeyondAscii, LeavesAsciiAndPlainCharactersAndSpellsOutTheRest)
{
    const ShownCase cases[] = {
        {"ASCII, controls included", "a\x1b\"\\b\t", "a\x1b\"\\b\t"},
        {"plain characters", "plain \xc4\x8d \xe2\x82\xac \xf0\x9f\x99\x82", "plain \xc4\x8d \xe2\x82\xac \xf0\x9f\x99\x82"},
        {"an overlong form", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a sequence cut short", "cut \xe2\x82", "cut \\xe2\\x82"},
        {"a C1 control, raw and as UTF-8", "\x9b\xc2\x9b", "\\x9b\\u009b"},
        {"a bidirectional override and a byte-order mark", "\xe2\x80\xae\xef\xbb\xbf", "\\u202e\\ufeff"},
    };
    for (const ShownCase& shownCase : cases)
        EXPECT_EQ(SpelledOutBeyondAscii(shownCase.value), shownCase.shown) << shownCase.what;
}

// A stage file's full path is there for the user to find the file: a long
// one is shown whole, a name as given is shortened like any value.
TEST(QuotedForMessage, AStageFileIsNamedByItsWholeFullPath)
{
    const std::string deep = "/" + std::string(200, 'd') + "/koncni.out";
    const FileError error{deep, "No space left on device"};
    EXPECT_EQ(error.Message(true), "Could not write \"" + deep + "\": No space left on device. The previous file is unchanged.");
    EXPECT_NE(error.Message(false).find("(212 bytes)"), std::string::npos) << error.Message(false);
}

}  // namespace

// One spelling for every writer: the backslash itself is doubled, so that
// a byte spelled out and the same characters typed by hand never meet, and
// characters that show as nothing, or break a name across lines, are
// spelled out by their code point.
TEST(SpelledOutName, DoublesTheBackslashAndSpellsOutInvisibleAndFormatCharacters)
{
    const struct {
        const char* what;
        std::string name;
        std::string spelled;
    } cases[] = {
        {"a plain name", "alice \xc4\x8d", "alice \xc4\x8d"},
        {"a backslash", "a\\b", "a\\\\b"},
        {"a byte that is not UTF-8", "a\xff", "a\\xff"},
        {"the same spelled out by hand", "a\\xff", "a\\\\xff"},
        {"a zero-width space", "ali\xe2\x80\x8b" "ce", "ali\\u200bce"},
        {"a soft hyphen", "ali\xc2\xad" "ce", "ali\\u00adce"},
        {"a word joiner", "ali\xe2\x81\xa0" "ce", "ali\\u2060ce"},
        {"a line separator", "ali\xe2\x80\xa8" "ce", "ali\\u2028ce"},
        {"a tag character", "alice\xf3\xa0\x81\x81", "alice\\U000e0041"},
        {"a right-to-left override", "\xe2\x80\xae" "ecila", "\\u202eecila"},
        {"controls and quotes, left to the writer", "a\t\"b\x1b", "a\t\"b\x1b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpelledOutName(c.name), c.spelled) << c.what;
}

// Every pair of look-alike names stays apart in the message form too.
TEST(SpelledOutName, KeepsLookAlikeNamesApartInMessages)
{
    const std::pair<std::string, std::string> pairs[] = {
        {"\\xff", "\xff"},
        {"\\u202e", "\xe2\x80\xae"},
        {"alice", "ali\xe2\x80\x8b" "ce"},
        {"alice", "alice\xf3\xa0\x81\x81"},
        {"alice", "ali\xc2\xad" "ce"},
    };
    for (const auto& [first, second] : pairs) {
        EXPECT_NE(SpelledOutName(first), SpelledOutName(second)) << first;
        EXPECT_NE(QuotedForMessage(first), QuotedForMessage(second)) << first;
    }
}
