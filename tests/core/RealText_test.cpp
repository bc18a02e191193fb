// The rule by which the input dialog shows a real and reads one back.
#include "core/text/RealText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

using namespace core;

namespace {

struct ReadCase {
    std::string text;
    std::optional<double> expected;  // nothing: the text is refused
};

// Each row says why it is there: the rule has several small corners where
// an ordinary number parser would decide differently.
const ReadCase kReadCases[] = {
    {"300", 300.0},
    {" 12.5\t", 12.5},             // blanks and tabs around the number are ignored
    {"\t \t-7.25  ", -7.25},
    {"0", 0.0},                    // a zero is accepted when it starts with the digit 0
    {"0.0", 0.0},
    {"00", 0.0},
    {"0e5", 0.0},
    {".0", std::nullopt},          // a zero that does not start with 0 looks unread
    {"-0", std::nullopt},
    {"+0", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"abc", std::nullopt},
    {"12abc", std::nullopt},       // trailing text other than blanks
    {"1 2", std::nullopt},
    {"1,5", std::nullopt},         // the decimal point is a point, whatever the locale
    {"+5", 5.0},                   // the standard parser takes a sign, an exponent and hex
    {"-1.5e2", -150.0},
    {"1E-3", 0.001},
    {"0x10", 16.0},
    {"1e-310", 1e-310},            // a subnormal is still a number
    {"1e-400", std::nullopt},      // underflows to 0 without a leading 0
    {"1e400", std::nullopt},       // not finite: the tracer cannot use it
    {"-1e400", std::nullopt},
    {"inf", std::nullopt},
    {"infinity", std::nullopt},
    {"nan", std::nullopt},
    {"12\n", std::nullopt},        // only blanks and tabs may follow
    {"\xD9\xA1\xD9\xA2", std::nullopt},          // Arabic-Indic digits one and two
    {"\xEF\xBC\x95", std::nullopt},              // a full-width digit five
    {"5\xC2\xA0", std::nullopt},                 // a no-break space is not a blank
    {"1234567890123456789012345678901abcdefghi", 1234567890123456789012345678901.0},
    {"1234567890123456789012345678901" "2", 1234567890123456789012345678901.0},
    {"123456789012345678901234567890abcdefghi", std::nullopt},  // the letter is the 31st character
    {"                              7", 7.0},                    // the digit is the 31st character
    {"                               7", std::nullopt},          // the digit is the 32nd: nothing left
    // Only characters count toward 31, not bytes: 29 blanks, a number, then
    // a two-byte letter that falls outside the first 31 characters.
    {"                             42\xC3\xA9", 42.0},
};

TEST(ParseDialogReal, ReadsWhatTheRuleAccepts)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(ParseDialogReal(c.text), c.expected);
    }
}

TEST(FormatDialogReal, ShowsFifteenSignificantDigitsLikePrintf)
{
    const double values[] = {300.0, 0.0, -0.0, 12.5, 0.1, 1.0 / 3.0, -150.0, 100.0, 1e15, 1e16,
                             123456789012345678.0, 1e-5, 0.0001, 2.5e-300, 1.7976931348623157e308};
    for (double value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*g", 15, value);
        EXPECT_EQ(FormatDialogReal(value), expected) << "value " << value;
    }
    EXPECT_EQ(FormatDialogReal(300.0), "300");
    EXPECT_EQ(FormatDialogReal(1.0 / 3.0), "0.333333333333333");
}

TEST(FormatDialogReal, ShownValuesReadBackAsShown)
{
    // The dialog shows a value and reads the field back on OK; an untouched
    // field must give the shown value again.
    const double values[] = {300.0, 150.0, 75.0, 0.0, -12.5, 1.0 / 3.0, 1e-300, 6.02214076e23};
    for (double value : values) {
        const std::string shown = FormatDialogReal(value);
        EXPECT_EQ(ParseDialogReal(shown), std::stod(shown)) << shown;
    }
}

// Under a locale with a decimal comma, C's own functions would show "12,5"
// and stop reading "12.5" at the point. Skipped where no such locale is
// installed.
TEST(RealText, DoesNotFollowTheUsersLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "sl_SI.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    if (!switched)
        GTEST_SKIP() << "no locale with a decimal comma is installed";

    const std::string shown = FormatDialogReal(12.5);
    const std::optional<double> read = ParseDialogReal("12.5");
    const std::optional<double> readComma = ParseDialogReal("12,5");
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(shown, "12.5");
    EXPECT_EQ(read, 12.5);
    EXPECT_EQ(readComma, std::nullopt);
}

}  // namespace
