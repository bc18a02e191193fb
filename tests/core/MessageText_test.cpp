#include "core/files/StageFault.h"
#include "core/text/MessageText.h"

#include <gtest/gtest.h>

#include <string>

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
    };
    for (const ShownCase& shownCase : cases)
        EXPECT_EQ(QuotedForMessage(shownCase.value), shownCase.shown) << shownCase.what;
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
