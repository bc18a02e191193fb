/*
 * Builds two kinds of HTML page, one for a whole class and one for a single student, and writes
 * the class page to disk. Both are put together body first: each card appended to the body hands
 * its pictures to one shared EmbeddedPictures, and only then is the head made, because its style
 * sheet must carry a rule for every picture the body refers to. The class page works out one order
 * of the folders and gives it to the overview, the list of mistakes and the cards, so the three
 * agree. Text that comes from the report is escaped on its way into the body, while the fixed
 * wording is appended as it stands.
 */
#include "reports/ClassReport.h"

#include "core/files/ReplacedFile.h"
#include "core/files/StageFileTable.h"
#include "core/text/PlainNumberText.h"
#include "reports/ClassOverview.h"
#include "reports/EmbeddedPictures.h"
#include "reports/HtmlText.h"
#include "reports/ReportCard.h"
#include "reports/VerdictColours.h"

#include <algorithm>

using namespace core;
using namespace pictures;

namespace reports {

namespace {

// The overview is a dense table that fits a class of forty on a screen or
// two; the cards below it sit in a grid that folds to one column at a
// phone's width. A picture is a box whose background is one of the page's
// embedded pictures, drawn pixel for pixel when magnified; opened (a click
// on the picture), it shows at its own size across the card's whole width.
// Printed, the pictures keep their colours and a card is not split where
// it can be kept whole.
constexpr const char* kStyle = R"(
:root { color-scheme: light; font-family: "DejaVu Sans", "Liberation Sans", sans-serif; line-height: 1.4; }
body { margin: 0 auto; padding: 1rem; max-width: 110rem; color: #111; background: #fff; }
h1 { font-size: 1.5rem; margin: 0 0 .25rem; }
h2 { font-size: 1.15rem; margin: 0 0 .5rem; overflow-wrap: anywhere; }
h3 { font-size: 1rem; margin: .75rem 0 .25rem; overflow-wrap: anywhere; }
header p { margin: .25rem 0; }
main { display: grid; gap: 1rem; grid-template-columns: repeat(auto-fill, minmax(min(100%, 44rem), 1fr)); }
.folder { border: 1px solid #999; border-left-width: .5rem; border-radius: .4rem; padding: .75rem; min-width: 0; }
.folder.small { padding: .4rem .75rem; }
.folder.small h2 { font-size: 1rem; margin: 0; }
.folder.small p { margin: .15rem 0; font-size: .85rem; }
td[class^="v-"] { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
.verdicts, .overview { overflow-x: auto; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: .15rem .5rem; border-bottom: 1px solid #ddd; vertical-align: top; }
th.count, td.count { text-align: right; font-variant-numeric: tabular-nums; }
.overview { margin: .5rem 0 1rem; }
.overview table { font-size: .8rem; line-height: 1.2; }
.overview th, .overview td { padding: .1rem .4rem; white-space: nowrap; }
.overview td.student { max-width: 14rem; overflow: hidden; text-overflow: ellipsis; }
.overview td.words { white-space: normal; min-width: 12rem; }
.mistakes { margin: 0 0 1rem; }
.mistakes ul { margin: 0; padding-left: 1.25rem; }
.causes { margin: .25rem 0; padding-left: 1.25rem; }
.word { font-family: "DejaVu Sans Mono", monospace; background: #eee; padding: 0 .25em; border-radius: .2em; }
.pictures { display: grid; gap: .5rem; grid-template-columns: repeat(auto-fill, minmax(min(100%, 14rem), 1fr)); margin: .5rem 0; }
figure { margin: 0; min-width: 0; }
figcaption { font-size: .9rem; }
summary { list-style: none; cursor: zoom-in; }
summary::-webkit-details-marker { display: none; }
.pic { display: block; width: 100%; max-width: 100%; box-sizing: content-box; border: 1px solid #ccc;
  background-size: 100% 100%; background-repeat: no-repeat; image-rendering: pixelated;
  print-color-adjust: exact; -webkit-print-color-adjust: exact; }
.pic.crop { width: var(--w); }
.pictures figure:has(details[open]) { grid-column: 1 / -1; }
details[open] { overflow-x: auto; }
details[open] summary { cursor: zoom-out; }
details[open] .pic { width: var(--w); max-width: none; }
.legend { display: flex; flex-wrap: wrap; gap: .1rem 1rem; padding: 0; margin: .25rem 0; list-style: none; font-size: .85rem; }
.swatch { display: inline-block; width: 1em; height: 1em; vertical-align: -.15em; border: 1px solid #555;
  margin-right: .3em; print-color-adjust: exact; -webkit-print-color-adjust: exact; }
code { font-family: "DejaVu Sans Mono", monospace; white-space: pre-wrap; overflow-wrap: anywhere; }
ol.differences { padding-left: 1.5rem; margin: .25rem 0; }
@media (max-width: 30rem) {
  body { padding: .5rem; }
  th, td { padding: .1rem .25rem; font-size: .85rem; }
}
@media print {
  body { max-width: none; padding: 0; }
  main { display: block; }
  .folder { break-inside: avoid; margin-bottom: 1rem; }
  .pictures { grid-template-columns: repeat(4, 1fr); }
  details[open] .pic { width: 100%; }
}
)";

// Lists each verdict shade as a coloured swatch with its meaning. The colour and the legend go
// into the markup unescaped, so an entry of VerdictShades has to be valid inside an attribute and
// as HTML text. Both pages call this, so a shade added there shows up in both legends.
void AppendVerdictLegend(std::string& page)
{
    page += "<ul class=\"legend\">\n";
    for (const VerdictShade& shade : VerdictShades())
        page += "<li><span class=\"swatch\" style=\"background:" + std::string(shade.cell) + "\"></span>"
            + std::string(shade.legend) + "</li>\n";
    page += "</ul>\n";
}

// The page's head, with every picture its body names as a rule of its style
// sheet; `title` is escaped already.
std::string PageStart(const std::string& title, const EmbeddedPictures& pictures)
{
    // The charset is declared before the title, so that a student's name with letters outside
    // ASCII is read as UTF-8 from its first use.
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    page += title;
    page += "</title>\n<style>";
    // The fixed rules come first, then the verdict colours, then the pictures. Between selectors
    // of equal weight the later rule wins, so moving these calls can change how a cell or a
    // picture looks.
    page += kStyle;
    AppendVerdictRules(page);
    pictures.AppendRules(page);
    page += "</style>\n</head>\n<body>\n";
    return page;
}

// Closes the body and html elements that PageStart leaves open; the two belong together around a
// page's body.
constexpr const char* kPageEnd = "</body>\n</html>\n";

}  // namespace

std::string ClassReportPage(const ClassReport& report)
{
    // Holds indices into report.folders rather than copies. It is worked out once and passed on,
    // so the rows, the mistakes and the cards cannot disagree about who comes first.
    const std::vector<std::size_t> order = OverviewOrder(report);
    // Counts the flag, not the verdict word: RowOfGrade sets it for full agreement alone, so a
    // format-only folder is left out. A row made by UnsubmittedRow keeps the flag false yet still
    // adds to the total, so 28 agreeing folders among 29 handed in and one such row read "28 of
    // 30".
    const auto agreeing = std::count_if(
        report.folders.begin(), report.folders.end(), [](const FolderReport& folder) { return folder.agrees; });
    std::string body = "<header>\n<h1>The class compared with the reference</h1>\n<p>";
    AppendHtmlEscaped(body, report.comparedWith);
    body += ' ';
    body += GroupedNumber(agreeing) + " of " + GroupedNumber(static_cast<std::int64_t>(report.folders.size()))
        + " folders agree in all " + std::string(kStageFileCountWord)
        + " files; the students who need a look come first.</p>\n";
    AppendVerdictLegend(body);
    body += "</header>\n";
    AppendOverview(body, report, order);
    AppendMistakes(body, report, order);
    body += "<p>In the pictures (a picture opens at its full size when clicked):</p>\n";
    AppendPixelLegend(body);
    body += "<main>\n";
    // Shared by all the cards, so that a picture used more than once on the page needs to be
    // embedded once. It has to outlive the loop, since PageStart reads it afterwards.
    EmbeddedPictures pictures;
    // The card's id comes from the folder's place in the report, not from its place in the sorted
    // order. If the order is 2, 0, 1, the first card written is still CardId(2), so an id stays
    // with its folder however the page is sorted.
    for (const std::size_t index : order)
        AppendCard(body, report.folders[index], CardId(index), pictures);
    body += "</main>\n";
    // The head can be made only here: before the last AppendCard the set of pictures is
    // incomplete, and cards would name pictures without a rule.
    return PageStart("Tintrax: the class compared with the reference", pictures) + body + kPageEnd;
}

std::string FeedbackPage(const std::string& comparedWith, const FolderReport& folder)
{
    // The page is built from this one folder and the comparison sentence, so nothing about another
    // student can reach it. No overview and no list of mistakes is appended.
    std::string body = "<header>\n<h1>";
    body += "Your stage files compared with the reference: ";
    AppendHtmlName(body, folder.student);
    body += "</h1>\n<p>";
    AppendHtmlEscaped(body, comparedWith);
    body += ' ';
    body += "Score: " + ShortestRealText(folder.score) + ".</p>\n";
    AppendVerdictLegend(body);
    body += "</header>\n<p>In the pictures (a picture opens at its full size when clicked):</p>\n";
    AppendPixelLegend(body);
    body += "<main>\n";
    EmbeddedPictures pictures;
    // There is a single card, so index 0 serves as its id whatever place the student has in the
    // class page.
    AppendCard(body, folder, CardId(0), pictures);
    body += "</main>\n";
    // HtmlName returns the name already escaped, as PageStart expects of its title; a raw name
    // here could end the title element early.
    return PageStart("Tintrax: " + HtmlName(folder.student) + " compared with the reference", pictures) + body
        + kPageEnd;
}

Result<void, FileError> WriteClassPage(const std::string& path, const ClassReport& report)
{
    // The page is complete in memory before the file is touched, and a failure to write comes back
    // to the caller as the FileError.
    return ReplaceWholeFile(path, ClassReportPage(report));
}

}  // namespace reports
