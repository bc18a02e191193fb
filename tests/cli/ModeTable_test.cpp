#include "cli/ModeTable.h"
#include "cli/ProgramOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace cli;

namespace {

struct TakingCase {
    const char* name;
    std::string_view option;
    std::vector<std::string_view> modes;
};

// An option belongs with exactly the modes whose rows list it: a scene
// option with every mode, a mode's selector with its own mode alone.
TEST(ModeTable, AnOptionBelongsWithTheModesWhoseRowsListIt)
{
    const TakingCase cases[] = {
        {"outline picture", "--outline-png", {kRenderOption, kDrawOption}},
        {"client size", "--size", {kRenderOption, kCompareOption, kDrawOption}},
        {"output folder", "--output-dir", {kRenderOption}},
        {"class page", "--report", {kCompareOption}},
        {"scene option", "--light", {kRenderOption, kCompareOption, kWriteSceneOption, kDrawOption}},
        {"scene file", kSceneOption, {kRenderOption, kCompareOption, kWriteSceneOption, kDrawOption}},
        {"selector", kWriteSceneOption, {kWriteSceneOption}},
        {"unknown", "--bogus", {}},
    };
    for (const TakingCase& c : cases)
        EXPECT_EQ(ModesTaking(c.option), c.modes) << c.name;
}

// The window's refusal of a mode's option names the modes that take it,
// as the table says.
TEST(ModeTable, TheWindowNamesTheModesAnOptionBelongsWith)
{
    using Arguments = std::vector<std::string_view>;
    EXPECT_EQ(WindowOptionRefusal(Arguments{"--outline-png", "x.png"}),
        "--outline-png has no use in the window; it belongs with --render and --draw.");
    EXPECT_EQ(WindowOptionRefusal(Arguments{"--size=9x9"}),
        "--size has no use in the window; it belongs with --render, --compare and --draw.");
    EXPECT_EQ(WindowOptionRefusal(Arguments{"--max", "3"}), "--max has no use in the window; it belongs with --compare.");
}

// Every option a row lists is one the program reads, and every option the
// program reads (but the window's own) belongs with some mode.
TEST(ModeTable, EveryRowsOptionIsReadAndEveryOptionHasAMode)
{
    const std::vector<std::string_view> known = ProgramOptionNames();
    for (const ModeRow& row : kModeTable) {
        EXPECT_NE(std::find(known.begin(), known.end(), row.selector), known.end()) << row.selector;
        for (const std::string_view option : row.own)
            EXPECT_NE(std::find(known.begin(), known.end(), option), known.end()) << row.selector << " " << option;
    }
    for (const std::string_view option : known) {
        // The window's own take no mode.
        if (option == "--help" || option == "--version" || option == kDesktopOption || option == kStudyOption
            || option == kStudentOption)
            continue;
        EXPECT_FALSE(ModesTaking(option).empty()) << option;
    }
}

// What bash offers after "tintrax WORDS --<Tab>", from the completion
// script run as bash-completion runs it.
std::set<std::string> Offered(const std::string& words)
{
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "tintrax-mode-table-completion.sh";
    std::ofstream(script) << "source /usr/share/bash-completion/bash_completion\n"
                             "source '" TINTRAX_COMPLETION_FILE "'\n"
                             "COMP_WORDS=(tintrax " << words << " --)\n"
                             "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                             "COMP_LINE=\"${COMP_WORDS[*]}\" COMP_POINT=${#COMP_LINE}\n"
                             "_tintrax tintrax -- \"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
                             "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    std::set<std::string> offered;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("bash " + script.string()).c_str(), "r"), pclose);
    std::array<char, 256> line{};
    while (pipe && fgets(line.data(), static_cast<int>(line.size()), pipe.get()) != nullptr) {
        std::string option(line.data());
        if (!option.empty() && option.back() == '\n')
            option.pop_back();
        if (!option.empty())
            offered.insert(option);
    }
    std::filesystem::remove(script);
    return offered;
}

// The completion offers in each mode exactly the options the mode's row
// lists, the scene's and --help; without a mode, every mode's selector.
TEST(ModeTable, TheCompletionOffersEachModesOptionsFromItsRow)
{
    for (const ModeRow& row : kModeTable) {
        std::set<std::string> expected(row.own.begin(), row.own.end());
        expected.insert(kSceneOptions.begin(), kSceneOptions.end());
        expected.insert("--help");
        EXPECT_EQ(Offered(std::string(row.selector) + " x"), expected) << row.selector;
    }
    const std::set<std::string> withoutMode = Offered("");
    for (const ModeRow& row : kModeTable)
        EXPECT_EQ(withoutMode.count(std::string(row.selector)), 1u) << row.selector;
}

}  // namespace
