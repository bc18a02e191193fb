// How the class page shows a verdict: the colour of its cell and of a
// card's edge, and what the colour means in the legend. The colours are
// from Okabe and Ito's palette, which readers with any common kind of
// colour blindness tell apart, and the verdict's word always stands beside
// its colour, so nothing is told by colour alone.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace reports {

struct VerdictShade {
    std::string_view name;     // the style sheet's class: "v-agrees"
    std::string_view colour;   // a card's edge: "#56b4e9"
    // A table cell and the legend's swatch: an agreement's is paler, so
    // that the cells of the students who need a look stand out.
    std::string_view cell;
    std::string_view legend;   // "agrees: the file is the reference's, byte for byte"
};

// Every shade, in the legend's order.
std::span<const VerdictShade> VerdictShades();

// The shade of a file's or a folder's verdict word, as the gradebook
// writes it; a word it does not know is shown as differing.
const VerdictShade& ShadeOfVerdict(std::string_view verdict);

// The style sheet's rules for the shades' cells and cards.
void AppendVerdictRules(std::string& style);

// Lower for a verdict that needs the teacher sooner: no submission or a
// difference before a refusal, a format problem, an agreement last.
int VerdictUrgency(std::string_view verdict);

}  // namespace reports
