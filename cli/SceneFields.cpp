/*
 * Looks up which groups of three scene numbers an option fills, copies such groups between records
 * and words the refusal of a colour.
 */
#include "cli/SceneFields.h"

#include "core/text/RealText.h"

#include <algorithm>

using namespace core;

namespace cli {

void CopySceneFields(const InputRecord& from, InputRecord& to, std::size_t first, std::size_t count)
{
    // first + count must stay within the five fields; fields outside the range keep the values
    // they have in to.
    for (std::size_t field = first; field < first + count; ++field)
        for (double InputRecord::*member : kSceneFields[field].members)
            to.*member = from.*member;
}

const SceneOptionFields& SceneOptionFieldsOf(std::string_view option)
{
    return *std::find_if(kSceneOptionFields.begin(), kSceneOptionFields.end(),
        [option](const SceneOptionFields& each) { return each.option == option; });
}

std::string ColourRangeMessage(std::string_view shown)
{
    return "each percentage must lie between " + FormatDialogReal(kMinColourPercent) + " and "
        + FormatDialogReal(kMaxColourPercent) + ", not " + std::string(shown);
}

}  // namespace cli
