/*
 * Maps a verdict's word to its look and its urgency through two fixed tables: a word's row holds
 * an index into the shades, so several words share one shade. Words that are not in the table are
 * treated as "differs" for both.
 */
#include "reports/VerdictColours.h"

#include <algorithm>
#include <array>

namespace reports {

namespace {

// The rows of kVerdicts point here by position, so a shade inserted or moved means renumbering
// them; this order is also the legend's.
constexpr std::array<VerdictShade, 5> kShades{{
    {"v-agrees", "#56b4e9", "#c6e4f6", "agrees: the same as the reference"},
    {"v-format", "#f0e442", "#f0e442", "format-only: the same numbers and words, written in another format"},
    {"v-differs", "#e69f00", "#e69f00", "differs: other numbers or words, lines missing or extra"},
    {"v-missing", "#d55e00", "#d55e00", "missing: no such file or folder, or one that cannot be read"},
    {"v-refused", "#bbbbbb", "#bbbbbb", "refused or not compared: the scene asks more than the program allows"},
}};

struct VerdictRow {
    std::string_view word;
    std::size_t shade;  // into kShades
    // 0 comes first and 4 last; equal numbers tie, as "differs" and "missing" do at 1.
    int urgency;
};

// The gradebook's words for a file and for a folder.
constexpr std::array<VerdictRow, 11> kVerdicts{{
    {"agrees", 0, 4},
    {"format-only", 1, 3},
    {"differs", 2, 1},
    {"missing", 3, 1},
    {"unreadable", 3, 1},
    {"symbolic-link", 3, 1},
    {"no-folder", 3, 0},
    {"no-submission", 3, 0},
    {"empty-folder", 3, 0},
    {"refused", 4, 2},
    {"not-compared", 4, 2},
}};

const VerdictRow* RowOf(std::string_view verdict)
{
    const auto row = std::find_if(
        kVerdicts.begin(), kVerdicts.end(), [verdict](const VerdictRow& known) { return known.word == verdict; });
    return row == kVerdicts.end() ? nullptr : &*row;
}

}  // namespace

std::span<const VerdictShade> VerdictShades()
{
    return kShades;
}

const VerdictShade& ShadeOfVerdict(std::string_view verdict)
{
    const VerdictRow* row = RowOf(verdict);
    // Index 2 is "v-differs", so an unknown word stands out instead of passing for an agreement.
    return kShades[row == nullptr ? 2 : row->shade];
}

void AppendVerdictRules(std::string& style)
{
    // The first shade gives "td.v-agrees { background: #c6e4f6; }" and ".folder.v-agrees {
    // border-left-color: #56b4e9; }". Only the edge's colour is set here, not its width or style.
    for (const VerdictShade& shade : kShades) {
        style += "td.";
        style += shade.name;
        style += " { background: ";
        style += shade.cell;
        style += "; }\n.folder.";
        style += shade.name;
        style += " { border-left-color: ";
        style += shade.colour;
        style += "; }\n";
    }
}

int VerdictUrgency(std::string_view verdict)
{
    const VerdictRow* row = RowOf(verdict);
    return row == nullptr ? 1 : row->urgency;
}

}  // namespace reports
