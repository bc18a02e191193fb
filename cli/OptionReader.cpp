/*
 * Turns command-line arguments into option names with their values, or into a sentence that says
 * what is wrong. ReadOptions splits an argument at its "=", looks the name up in the caller's
 * table, takes the values that follow, and after "--" hands out what is left. The other scans need
 * no table, just the arguments and at most a list of known names. Names and values in the results
 * are views of the caller's text, which must outlive them; messages are strings of their own.
 */
#include "cli/OptionReader.h"

#include "core/text/MessageText.h"

#include <algorithm>
#include <cctype>

using namespace core;

namespace cli {

namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kShortHelpOption = "-h";

bool IsHelp(std::string_view argument)
{
    return argument == kHelpOption || argument == kShortHelpOption;
}

}  // namespace

// Fills a table in which d[i][j] is the cost of turning the first i characters of `a` into the
// first j of `b`, so the answer stands in its last corner.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replace = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replace});
            // A swap of neighbours: "--comapre" and "--compare" have "ap" against "pa" at i = j =
            // 7, which costs d[5][5] + 1 = 1 instead of two replacements. The tests on i and j
            // keep the indices from wrapping below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

namespace {

const OptionName* FindOption(std::span<const OptionName> table, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(), [name](const OptionName& each) { return each.name == name; });
    return found == table.end() ? nullptr : &*found;
}

std::vector<std::string_view> Names(std::span<const OptionName> table)
{
    std::vector<std::string_view> names;
    for (const OptionName& option : table)
        names.push_back(option.name);
    // --help is accepted without a table entry, so a typo such as "--hlep" can be answered with
    // it. Being last, it loses a tie to a table entry.
    names.push_back(kHelpOption);
    return names;
}

std::string NeedsValue(std::string_view name)
{
    return std::string(name) + " needs a value.";
}

}  // namespace

SplitArgument SplitOption(std::string_view argument)
{
    // The first "=" splits: "--a=b=c" has the value "b=c", and "--a=" has an empty value, which
    // differs from none.
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

bool LooksLikeOption(std::string_view argument)
{
    if (argument.starts_with("--"))
        return argument.size() > 2;
    // std::isalpha is undefined for a negative char other than EOF, hence the cast.
    return argument.size() > 1 && argument[0] == '-' && std::isalpha(static_cast<unsigned char>(argument[1])) != 0;
}

bool AsksForHelp(std::span<const std::string_view> arguments)
{
    // No table is consulted, so a help word counts even where an option's value would stand.
    for (const std::string_view argument : arguments) {
        if (argument == kEndOfOptions)
            return false;
        if (IsHelp(argument))
            return true;
    }
    return false;
}

std::optional<std::string_view> ClosestOption(std::string_view name, std::span<const std::string_view> known)
{
    const auto closest = std::min_element(known.begin(), known.end(),
        [name](std::string_view a, std::string_view b) { return EditDistance(name, a) < EditDistance(name, b); });
    if (closest == known.end())
        return std::nullopt;
    return *closest;
}

std::string UnknownOptionMessage(std::string_view name, std::span<const std::string_view> known)
{
    std::string message = "unknown option " + QuotedForMessage(name);
    if (const auto closest = ClosestOption(name, known))
        message += "; the closest is " + std::string(*closest);
    return message + ".";
}

std::optional<std::string> FirstUnknownOption(
    std::span<const std::string_view> arguments, std::span<const std::string_view> known)
{
    // Values are not told apart from options here: one that begins with "--" is checked too, and
    // --help passes only when `known` holds it.
    for (const std::string_view argument : arguments) {
        if (argument == kEndOfOptions)
            return std::nullopt;
        const std::string_view name = SplitOption(argument).name;
        if (!name.starts_with("--") || std::find(known.begin(), known.end(), name) != known.end())
            continue;
        return UnknownOptionMessage(name, known);
    }
    return std::nullopt;
}

Result<std::vector<GivenOption>> ReadOptions(std::span<const std::string_view> arguments, std::span<const OptionName> table)
{
    std::vector<GivenOption> given;
    std::vector<std::size_t> waiting;  // the options whose value comes after "--"
    std::size_t i = 0;
    for (; i < arguments.size() && arguments[i] != kEndOfOptions; ++i) {
        if (IsHelp(arguments[i]))
            continue;
        const SplitArgument split = SplitOption(arguments[i]);
        const OptionName* option = FindOption(table, split.name);
        if (option == nullptr) {
            const std::vector<std::string_view> names = Names(table);
            return Fail(LooksLikeOption(split.name)
                    ? UnknownOptionMessage(split.name, names)
                    : QuotedForMessage(arguments[i]) + " is no option; the options begin with \"--\".");
        }
        // This refuses a second naming of an option. The further values of an option that takes
        // several are added by the loop below without coming through here.
        const bool seen = std::any_of(given.begin(), given.end(), [option](const GivenOption& each) { return each.name == option->name; });
        if (seen)
            return Fail(std::string(option->name) + " is given more than once.");
        if (!option->takesValue) {
            if (split.value.has_value())
                return Fail(std::string(option->name) + " takes no value.");
            given.push_back({option->name, {}});
            continue;
        }
        // A joined value is taken as it stands, even empty or beginning with "-".
        if (split.value.has_value()) {
            given.push_back({option->name, *split.value});
            continue;
        }
        const bool valueFollows = i + 1 < arguments.size() && arguments[i + 1] != kEndOfOptions;
        if (valueFollows && LooksLikeOption(arguments[i + 1])) {
            return Fail(std::string(option->name) + " needs a value, and " + QuotedForMessage(arguments[i + 1])
                + " is an option; a value that begins with \"-\" is written " + std::string(option->name)
                + "=VALUE, as " + QuotedForMessage("./" + std::string(arguments[i + 1]))
                + ", or after \"--\" with " + std::string(option->name) + " the last option before it (tintrax [OPTION]... "
                + std::string(option->name) + " -- VALUE...).");
        }
        // Reached when "--" or the end comes next, so the loop stops after this and `waiting`
        // holds one index at most. The empty entry keeps the option's place until its value is
        // found below.
        if (!valueFollows) {
            waiting.push_back(given.size());
            given.push_back({option->name, {}});
            continue;
        }
        given.push_back({option->name, arguments[++i]});
        while (option->takesSeveral && i + 1 < arguments.size() && arguments[i + 1] != kEndOfOptions
            && !LooksLikeOption(arguments[i + 1]))
            given.push_back({option->name, arguments[++i]});
    }
    // After "--" every argument is a value, for the options waiting for one.
    std::size_t next = std::min(i + 1, arguments.size());
    // Without "--", i ended at arguments.size() and `next` is held to that size, so a waiting
    // option fails here. With "--" at index 1, `next` starts at 2.
    for (const std::size_t at : waiting) {
        if (next >= arguments.size())
            return Fail(NeedsValue(given[at].name));
        given[at].value = arguments[next++];
    }
    // The rest go to an option that takes several values, if one was given.
    const auto several = std::find_if(given.begin(), given.end(), [table](const GivenOption& each) {
        return FindOption(table, each.name)->takesSeveral;
    });
    if (several != given.end()) {
        // The name is copied because push_back may move the entries and leave `several` dangling.
        // The added entries stand last: "--compare a --png p -- b" gives compare a, png p, compare
        // b.
        const std::string_view name = several->name;
        while (next < arguments.size())
            given.push_back({name, arguments[next++]});
    }
    if (next < arguments.size())
        return Fail(QuotedForMessage(arguments[next]) + " after \"--\" is the value of no option.");
    return given;
}

std::optional<std::string_view> OptionAfterTheEnd(
    std::span<const std::string_view> arguments, std::span<const std::string_view> known)
{
    const auto end = std::find(arguments.begin(), arguments.end(), kEndOfOptions);
    if (end == arguments.end())
        return std::nullopt;
    for (auto argument = end + 1; argument != arguments.end(); ++argument) {
        const std::string_view name = SplitOption(*argument).name;
        if (std::find(known.begin(), known.end(), name) != known.end())
            return *argument;
    }
    return std::nullopt;
}

}  // namespace cli
