/*
 * Writes a folder's card by appending HTML to one page string in reading order, so what a helper
 * opens it also closes. The heading is the exception: it leaves its section open for AppendCard to
 * end. A folder that agrees stops after its heading, pixel counts and notes; another goes on
 * through verdicts, causes, counts, pictures and differences. The pictures are not written here:
 * the EmbeddedPictures passed along gives a class name for each PNG, and the card refers to that.
 */
#include "reports/ReportCard.h"

#include "core/files/StageFileTable.h"
#include "core/text/PlainNumberText.h"
#include "reports/HtmlText.h"
#include "reports/VerdictColours.h"

#include <array>
#include <cstdio>

using namespace core;
using namespace pictures;

namespace reports {

namespace {

struct LegendEntry {
    std::uint32_t colour;
    const char* meaning;
};

// Built on the named colour constants, not on copies of their values, so a changed constant
// changes its swatch too.
constexpr std::array<LegendEntry, 4> kPixelLegend{{
    {kRightColour, "right: the reference's pixel in the same pen"},
    {kWrongPenColour, "wrong pen: the pixel is there, in another pen"},
    {kMissingColour, "missing: a reference pixel the student's file lacks"},
    {kExtraColour, "extra: a pixel the reference does not paint"},
}};

std::string HexColour(std::uint32_t colour)
{
    // The number sign, six digits and the closing null fill the eight characters exactly. The mask
    // keeps it so, as a set top byte would need more digits and snprintf would cut them:
    // 0x00E69F00 gives "#e69f00".
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text.data();
}

// Both texts go in unescaped, so pass only the program's own: a colour from HexColour and a fixed
// meaning without & or <.
void AppendSwatch(std::string& page, const std::string& colour, const char* meaning)
{
    page += "<li><span class=\"swatch\" style=\"background:" + colour + "\"></span>" + meaning + "</li>\n";
}

// The picture opens at its own size, pixel for pixel, when clicked; its
// figure then takes the card's whole width, so nothing of it is cut off.
void AppendPicture(std::string& page, const FolderReport& folder, const ReportPicture& picture,
    EmbeddedPictures& pictures)
{
    const std::string width = std::to_string(picture.width);
    const std::string height = std::to_string(picture.height);
    // The span is no img element, so role and aria-label tell a screen reader what it shows. The
    // details element holds nothing but its summary: a click reveals no further content and only
    // changes the open state, which a style rule can act on.
    page += std::string("<figure><details><summary><span class=\"pic ") + (picture.magnified ? "crop " : "")
        + pictures.ClassOf(picture.png)
        + "\" role=\"img\" aria-label=\"";
    // Both calls escape quotes as well, which keeps a folder's name inside the attribute's value.
    AppendHtmlEscaped(page, picture.caption + " picture of ");
    AppendHtmlName(page, folder.folder);
    // A picture of 200 by 100 pixels gives "--w:200px;aspect-ratio:200/100"; the ratio lets the
    // height follow whatever width the picture is shown at.
    page += "\" style=\"--w:" + width + "px;aspect-ratio:" + width + "/" + height + "\"></span></summary></details>"
        + "<figcaption>";
    AppendHtmlEscaped(page, picture.caption);
    if (!picture.note.empty()) {
        page += "<br><small>";
        AppendHtmlEscaped(page, picture.note);
        page += "</small>";
    }
    page += "</figcaption></figure>\n";
}

void AppendCountCell(std::string& page, std::int64_t count)
{
    page += "<td class=\"count\">" + GroupedNumber(count) + "</td>";
}

void AppendVerdicts(std::string& page, const FolderReport& folder)
{
    page += "<div class=\"verdicts\"><table>\n<thead><tr><th>file</th><th>verdict</th>"
            "<th class=\"count\">lines differ</th><th class=\"count\">in format only</th>"
            "<th class=\"count\">missing</th><th class=\"count\">extra</th></tr></thead>\n<tbody>\n";
    for (const ReportFile& file : folder.files) {
        page += "<tr><td>";
        AppendHtmlEscaped(page, file.name);
        // The class comes from the shade table and not from the verdict's own text, so a word the
        // table lacks still gets a class that has a style rule.
        page += "</td><td class=\"" + std::string(ShadeOfVerdict(file.verdict).name) + "\">";
        AppendHtmlEscaped(page, file.verdict);
        page += "</td>";
        AppendCountCell(page, file.differentLines);
        AppendCountCell(page, file.formatOnlyLines);
        AppendCountCell(page, file.missingLines);
        AppendCountCell(page, file.extraLines);
        page += "</tr>\n";
    }
    page += "</tbody></table></div>\n";
}

// Appends to the list being collected, not to the page. The prefix is empty for a diagnosis of the
// whole folder and "NAME: " for one of a file.
void AppendDiagnosis(std::string& items, const std::string& prefix, const ReportDiagnosis& diagnosis)
{
    items += "<li class=\"diagnosis\">";
    AppendHtmlEscaped(items, prefix);
    items += "<span class=\"word\">";
    AppendHtmlEscaped(items, diagnosis.word);
    items += "</span>";
    if (!diagnosis.sentence.empty()) {
        items += ": ";
        AppendHtmlEscaped(items, diagnosis.sentence);
    }
    items += "</li>\n";
}

// Each file's diagnoses, cause and format problems, as the text report
// tells them.
void AppendCauses(std::string& page, const FolderReport& folder)
{
    // Collected apart from the page, so that a folder with nothing to explain gets no empty list.
    // The items are finished HTML and must not be escaped again when they are joined to the page.
    std::string items;
    for (const ReportDiagnosis& diagnosis : folder.diagnoses)
        AppendDiagnosis(items, "", diagnosis);
    for (const ReportFile& file : folder.files) {
        // The kind goes in unescaped as a class name, so it has to be a literal, as in the calls
        // below.
        const auto item = [&items, &file](const std::string& text, const char* kind) {
            items += std::string("<li class=\"") + kind + "\">";
            AppendHtmlEscaped(items, file.name + ": " + text);
            items += "</li>\n";
        };
        for (const ReportDiagnosis& diagnosis : file.diagnoses)
            AppendDiagnosis(items, file.name + ": ", diagnosis);
        if (!file.cause.empty())
            item(file.cause, "cause");
        for (const std::string& problem : file.formatProblems)
            item(problem, "format");
    }
    if (!items.empty())
        page += "<ul class=\"causes\">\n" + items + "</ul>\n";
}

void AppendPixelCounts(std::string& page, const FolderReport& folder)
{
    // No value is not the same as counts of zero: without one the whole sentence is left out, and
    // with it the remarks on unreadable lines and outside pixels.
    if (folder.pixels.has_value()) {
        const PixelCounts& pixels = *folder.pixels;
        page += "<p class=\"pixels\">Pixels of koncni.out: " + GroupedNumber(pixels.right) + " right, "
            + GroupedNumber(pixels.wrongPen) + " in a wrong pen, " + GroupedNumber(pixels.missing) + " missing, "
            + GroupedNumber(pixels.extra) + " extra";
        // Each remark brings its own semicolon and the full stop waits until after both, so the
        // sentence reads well with none, one or both of them.
        if (folder.unreadableLines > 0)
            page += "; " + Counted(folder.unreadableLines, "line that is", "lines that are") + " no pixel";
        if (folder.outsidePixels > 0)
            page += "; " + Counted(folder.outsidePixels, "pixel", "pixels") + " outside the client area";
        page += ".</p>\n";
    }
    // Outside the condition above, so the notes appear even when there are no pixel counts.
    for (const std::string& note : folder.notes) {
        page += "<p class=\"note\">";
        AppendHtmlEscaped(page, note);
        page += "</p>\n";
    }
}

// Labelled with the line of the student's file, as the text report labels
// it: an extra line before the reference's first is the student's line 1.
void AppendDifferences(std::string& page, const ReportFile& file)
{
    if (file.firstDifferences.empty())
        return;
    page += "<h3>";
    AppendHtmlEscaped(page, file.name);
    page += ": the first differences</h3>\n<ol class=\"differences\">\n";
    for (const ReportDifference& difference : file.firstDifferences) {
        page += "<li><code>";
        AppendHtmlEscaped(page, file.name + ":" + std::to_string(difference.foundLine) + ":");
        page += "</code> ";
        if (!difference.meaning.empty())
            AppendHtmlEscaped(page, "(" + difference.meaning + ") ");
        AppendHtmlEscaped(page, difference.what);
        page += "<br>expected: <code>";
        // Spelled as names because a student's line may hold anything: a typed \x41 shows as \\x41
        // and cannot be taken for a spelled-out byte.
        AppendHtmlName(page, difference.expected);
        page += "</code><br>found: <code>";
        AppendHtmlName(page, difference.found);
        page += "</code>";
        page += "</li>\n";
    }
    page += "</ol>\n";
}

void AppendHeading(std::string& page, const FolderReport& folder, const std::string& id)
{
    // The id goes into its attribute as given, so the caller must pass one without quotes. The
    // shade's class gives the card the edge colour that AppendVerdictRules sets.
    page += "<section class=\"folder " + std::string(ShadeOfVerdict(folder.verdict).name)
        + (folder.agrees ? " small" : "") + "\" id=\"" + id + "\">\n<h2>";
    AppendHtmlName(page, folder.folder);
    page += folder.agrees ? ": all " + std::string(kStageFileCountWord) + " files agree" : ": " + folder.verdict;
    page += "</h2>\n";
}

}  // namespace

void AppendCard(std::string& page, const FolderReport& folder, const std::string& id, EmbeddedPictures& pictures)
{
    AppendHeading(page, folder, id);
    // This way out has to close the section itself, or the next card would be nested in this one.
    if (folder.agrees) {
        AppendPixelCounts(page, folder);
        page += "</section>\n";
        return;
    }
    AppendVerdicts(page, folder);
    AppendCauses(page, folder);
    AppendPixelCounts(page, folder);
    if (!folder.pictures.empty()) {
        page += "<div class=\"pictures\">\n";
        for (const ReportPicture& picture : folder.pictures)
            AppendPicture(page, folder, picture, pictures);
        page += "</div>\n";
    }
    for (const ReportFile& file : folder.files)
        AppendDifferences(page, file);
    page += "</section>\n";
}

void AppendPixelLegend(std::string& page)
{
    page += "<ul class=\"legend\">\n";
    for (const LegendEntry& entry : kPixelLegend)
        AppendSwatch(page, HexColour(entry.colour), entry.meaning);
    // The dimmed picture has no single colour, so a mid grey stands for it; sending it through
    // Dimmed keeps the swatch in step with that function.
    AppendSwatch(page, HexColour(Dimmed(Rgb(128, 128, 128))), "beneath: the reference's picture, dimmed");
    page += "</ul>\n";
}

}  // namespace reports
