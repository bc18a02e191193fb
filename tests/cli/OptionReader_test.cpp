/*
 * Checks how command-line words become option and value pairs, using a small option table of its
 * own. Rows of words go through ReadOptions, and each expects either the pairs in command-line
 * order or a refusal whose message holds a given text. The other two tests cover scans of the raw
 * words, one for a request for help and one for a mistyped long option; both stop at a bare "--".
 */
#include "cli/OptionReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace cli;

namespace {

// The false marks --ignore-format as a flag: the cases below expect it to refuse a joined value
// and to leave the next word alone.
constexpr std::array<OptionName, 4> kTable{{{"--compare"}, {"--scene"}, {"--png"}, {"--ignore-format", false}}};

// An empty `given` selects the refusal branch of the loop, so a row cannot state a successful read
// that yields no pairs.
struct ReadCase {
    const char* what;
    std::vector<std::string_view> arguments;
    std::vector<std::pair<std::string_view, std::string_view>> given;  // empty with an error
    const char* error = "";                                            // part of the message
};

// Each way a value reaches its option, and each way the reader refuses.
TEST(ReadOptions, TakesValuesJoinedFollowingOrAfterTheEndOfOptions)
{
    // A leading dash does not by itself rule a word out as a value: "-" and "-5,0,0" are taken,
    // "-x" is refused. After "--" even "-alice" goes to --compare, which is still waiting for its
    // value.
    const ReadCase cases[] = {
        {"following", {"--compare", "alice"}, {{"--compare", "alice"}}},
        {"joined", {"--compare=alice"}, {{"--compare", "alice"}}},
        {"joined, looking like an option", {"--png=--help"}, {{"--png", "--help"}}},
        {"a flag", {"--ignore-format", "--png", "-"}, {{"--ignore-format", ""}, {"--png", "-"}}},
        {"after --", {"--scene", "s", "--compare", "--", "-alice"}, {{"--scene", "s"}, {"--compare", "-alice"}}},
        {"help is skipped", {"-h", "--png", "p.png", "--help"}, {{"--png", "p.png"}}},
        {"a negative number is a value", {"--png", "-5,0,0"}, {{"--png", "-5,0,0"}}},
        {"a typo", {"--comapre", "alice"}, {}, "unknown option \"--comapre\"; the closest is --compare."},
        {"twice", {"--png", "a", "--png=b"}, {}, "--png is given more than once."},
        {"an option for a value", {"--compare", "--help"}, {}, "--compare needs a value, and \"--help\" is an option"},
        {"a single-dash word for a value", {"--scene", "-x"}, {}, "\"-x\" is an option"},
        {"no value at the end", {"--png"}, {}, "--png needs a value."},
        {"no value after --", {"--png", "--"}, {}, "--png needs a value."},
        {"a value for nobody", {"--png", "a", "--", "b"}, {}, "\"b\" after \"--\" is the value of no option."},
        {"a flag with a value", {"--ignore-format=yes"}, {}, "--ignore-format takes no value."},
        {"a plain word", {"alice"}, {}, "\"alice\" is no option"},
    };
    for (const ReadCase& c : cases) {
        const auto given = ReadOptions(c.arguments, kTable);
        const std::string error = given.Failed() ? given.Why() : std::string();
        if (c.given.empty()) {
            EXPECT_FALSE(given.Ok()) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
            continue;
        }
        // These two checks end the test on failure, because the loop below dereferences the result
        // and indexes it by the expected count.
        ASSERT_TRUE(given.Ok()) << c.what << ": " << error;
        ASSERT_EQ(given->size(), c.given.size()) << c.what;
        for (std::size_t i = 0; i < c.given.size(); ++i) {
            EXPECT_EQ((*given)[i].name, c.given[i].first) << c.what;
            EXPECT_EQ((*given)[i].value, c.given[i].second) << c.what;
        }
    }
}

TEST(AsksForHelp, FindsHelpAnywhereBeforeTheEndOfOptions)
{
    EXPECT_TRUE(AsksForHelp(std::vector<std::string_view>{"--write-scene", "--help"}));
    EXPECT_TRUE(AsksForHelp(std::vector<std::string_view>{"-h", "--compare", "x"}));
    EXPECT_FALSE(AsksForHelp(std::vector<std::string_view>{"--write-scene", "--", "--help"}));
    // Joined to --png, the word --help is that option's value and no request.
    EXPECT_FALSE(AsksForHelp(std::vector<std::string_view>{"--png=--help"}));
}

TEST(FirstUnknownOption, NamesTheClosestKnownOne)
{
    const std::array<std::string_view, 3> known{"--render", "--compare", "--write-scene"};
    EXPECT_EQ(FirstUnknownOption(std::vector<std::string_view>{"-p", "--rendr"}, known),
        "unknown option \"--rendr\"; the closest is --render.");
    // Words with a single dash or a slash are passed over, not reported as unknown.
    EXPECT_EQ(FirstUnknownOption(std::vector<std::string_view>{"/p", "-dde", "--render"}, known), std::nullopt);
    EXPECT_EQ(FirstUnknownOption(std::vector<std::string_view>{"--", "--rendr"}, known), std::nullopt);
}

}  // namespace
