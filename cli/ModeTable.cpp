/*
 * Answers which options go with which mode by searching kModeTable row by row.
 */
#include "cli/ModeTable.h"

#include <algorithm>

namespace cli {

namespace {

bool Holds(std::span<const std::string_view> names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const ModeRow& ModeRowOf(ProgramMode mode)
{
    // The mode must have a row, as the search result is dereferenced directly; Window has none.
    return *std::find_if(kModeTable.begin(), kModeTable.end(), [mode](const ModeRow& row) { return row.mode == mode; });
}

bool ModeTakes(const ModeRow& row, std::string_view option)
{
    return option == row.selector || Holds(kSceneOptions, option) || Holds(row.own, option);
}

std::vector<std::string_view> ModesTaking(std::string_view option)
{
    std::vector<std::string_view> selectors;
    // "--size" gives --render, --compare and --draw; "--study", in no row, gives an empty list.
    for (const ModeRow& row : kModeTable)
        if (ModeTakes(row, option))
            selectors.push_back(row.selector);
    return selectors;
}

}  // namespace cli
