#include "reports/ClassReport.h"

#include "core/files/ReplacedFile.h"
#include "core/text/PlainNumberText.h"
#include "grading/StageLineMeaning.h"
#include "reports/Base64.h"
#include "reports/HtmlText.h"

#include <algorithm>
#include <array>
#include <cstdio>

using namespace core;
using namespace pictures;

namespace reports {

namespace {

// Small pictures in a grid that folds to one column at a phone's width;
// opened (a click on the picture), one shows at its own size, pixel for
// pixel. Printed, the pictures stay within the page and a folder's row is
// not split where it can be kept whole.
constexpr const char* kStyle = R"(
:root { color-scheme: light; font-family: "DejaVu Sans", "Liberation Sans", sans-serif; line-height: 1.4; }
body { margin: 0 auto; padding: 1rem; max-width: 110rem; color: #111; background: #fff; }
h1 { font-size: 1.5rem; margin: 0 0 .5rem; }
h2 { font-size: 1.15rem; margin: 0 0 .5rem; overflow-wrap: anywhere; }
h3 { font-size: 1rem; margin: .75rem 0 .25rem; overflow-wrap: anywhere; }
main { display: grid; gap: 1rem; grid-template-columns: repeat(auto-fill, minmax(min(100%, 44rem), 1fr)); }
.folder { border: 1px solid #999; border-radius: .4rem; padding: .75rem; min-width: 0; }
.folder.agrees { border-left: .5rem solid #56b4e9; }
.folder.differs { border-left: .5rem solid #e69f00; }
.verdicts { overflow-x: auto; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: .15rem .5rem; border-bottom: 1px solid #ddd; vertical-align: top; }
td.count { text-align: right; font-variant-numeric: tabular-nums; }
.pictures { display: grid; gap: .5rem; grid-template-columns: repeat(auto-fit, minmax(6rem, 1fr)); margin: .5rem 0; }
figure { margin: 0; min-width: 0; }
figcaption { font-size: .9rem; }
summary { list-style: none; cursor: zoom-in; }
summary::-webkit-details-marker { display: none; }
img { display: block; width: 100%; height: auto; border: 1px solid #ccc; image-rendering: pixelated; }
details[open] { overflow-x: auto; }
details[open] summary { cursor: zoom-out; }
details[open] img { width: auto; max-width: none; }
.legend { display: flex; flex-wrap: wrap; gap: .25rem 1rem; padding: 0; list-style: none; }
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
  .pictures { grid-template-columns: repeat(3, 1fr); }
  details[open] img { width: 100%; }
}
)";

struct LegendEntry {
    std::uint32_t colour;
    const char* meaning;
};

constexpr std::array<LegendEntry, 4> kLegend{{
    {kRightColour, "right: the reference's pixel in the same pen"},
    {kWrongPenColour, "wrong pen: the pixel is there, in another pen"},
    {kMissingColour, "missing: a reference pixel the student's file lacks"},
    {kExtraColour, "extra: a pixel the reference does not paint"},
}};

std::string HexColour(std::uint32_t colour)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06x", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text.data();
}

void AppendLegend(std::string& page)
{
    page += "<ul class=\"legend\">\n";
    for (const LegendEntry& entry : kLegend)
        page += "<li><span class=\"swatch\" style=\"background:" + HexColour(entry.colour) + "\"></span>"
            + entry.meaning + "</li>\n";
    page += "<li><span class=\"swatch\" style=\"background:" + HexColour(Dimmed(Rgb(128, 128, 128)))
        + "\"></span>beneath: the reference's picture, dimmed</li>\n</ul>\n";
}

void AppendPicture(std::string& page, const std::string& folder, const ReportPicture& picture)
{
    page += "<figure><details><summary><img alt=\"";
    AppendHtmlEscaped(page, picture.caption + " picture of ");
    AppendHtmlName(page, folder);
    page += "\" width=\"" + std::to_string(picture.width) + "\" height=\"" + std::to_string(picture.height)
        + "\" src=\"data:image/png;base64,";
    AppendBase64(page, picture.png);
    page += "\"></summary></details><figcaption>";
    AppendHtmlEscaped(page, picture.caption);
    page += "</figcaption></figure>\n";
}

void AppendVerdicts(std::string& page, const FolderReport& folder)
{
    page += "<div class=\"verdicts\"><table>\n<thead><tr><th>file</th><th>verdict</th><th>lines differ</th>"
            "<th>missing</th><th>extra</th></tr></thead>\n<tbody>\n";
    for (const ReportFile& file : folder.files) {
        page += "<tr><td>";
        AppendHtmlEscaped(page, file.name);
        page += "</td><td>";
        AppendHtmlEscaped(page, file.verdict);
        page += "</td><td class=\"count\">" + GroupedNumber(file.differentLines) + "</td><td class=\"count\">"
            + GroupedNumber(file.missingLines) + "</td><td class=\"count\">" + GroupedNumber(file.extraLines) + "</td></tr>\n";
    }
    page += "</tbody></table></div>\n";
}

void AppendPixelCounts(std::string& page, const FolderReport& folder)
{
    if (folder.pixels.has_value()) {
        const PixelCounts& pixels = *folder.pixels;
        page += "<p class=\"pixels\">Pixels of koncni.out: " + GroupedNumber(pixels.right) + " right, "
            + GroupedNumber(pixels.wrongPen) + " in a wrong pen, " + GroupedNumber(pixels.missing) + " missing, "
            + GroupedNumber(pixels.extra) + " extra";
        if (folder.unreadableLines > 0)
            page += "; " + Counted(folder.unreadableLines, "line that is", "lines that are") + " no pixel";
        if (folder.outsidePixels > 0)
            page += "; " + Counted(folder.outsidePixels, "pixel", "pixels") + " outside the client area";
        page += ".</p>\n";
    }
    for (const std::string& note : folder.notes) {
        page += "<p class=\"note\">";
        AppendHtmlEscaped(page, note);
        page += "</p>\n";
    }
}

void AppendDifferences(std::string& page, const ReportFile& file)
{
    if (file.firstDifferences.empty())
        return;
    page += "<h3>";
    AppendHtmlEscaped(page, file.name);
    page += ": the first differences</h3>\n<ol class=\"differences\">\n";
    for (const ReportDifference& difference : file.firstDifferences) {
        page += "<li><code>";
        AppendHtmlEscaped(page, file.name + ":" + std::to_string(difference.line) + ":");
        page += "</code> ";
        if (!difference.meaning.empty()) {
            AppendHtmlEscaped(page, "(" + difference.meaning + ") ");
        }
        AppendHtmlEscaped(page, difference.what);
        page += "<br>expected: <code>";
        AppendHtmlName(page, difference.expected);
        page += "</code><br>found: <code>";
        AppendHtmlName(page, difference.found);
        page += "</code></li>\n";
    }
    page += "</ol>\n";
}

void AppendFolder(std::string& page, const FolderReport& folder)
{
    page += std::string("<section class=\"folder ") + (folder.agrees ? "agrees" : "differs") + "\">\n<h2>";
    AppendHtmlName(page, folder.folder);
    page += folder.agrees ? std::string(": all four files agree") : ": " + folder.verdict;
    page += "</h2>\n";
    AppendVerdicts(page, folder);
    AppendPixelCounts(page, folder);
    if (!folder.pictures.empty()) {
        page += "<div class=\"pictures\">\n";
        for (const ReportPicture& picture : folder.pictures)
            AppendPicture(page, folder.folder, picture);
        page += "</div>\n";
    }
    for (const ReportFile& file : folder.files)
        AppendDifferences(page, file);
    page += "</section>\n";
}

}  // namespace

std::string ClassReportPage(const ClassReport& report)
{
    const auto agreeing = std::count_if(
        report.folders.begin(), report.folders.end(), [](const FolderReport& folder) { return folder.agrees; });
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>Tintrax: the class compared with the reference</title>\n<style>";
    page += kStyle;
    page += "</style>\n</head>\n<body>\n<header>\n<h1>The class compared with the reference</h1>\n<p>";
    AppendHtmlEscaped(page, report.comparedWith);
    page += " ";
    page += GroupedNumber(agreeing);
    page += " of ";
    page += GroupedNumber(static_cast<std::int64_t>(report.folders.size()));
    page += " folders agree in all four files. A picture opens at its full size when clicked.</p>\n";
    AppendLegend(page);
    page += "</header>\n<main>\n";
    for (const FolderReport& folder : report.folders)
        AppendFolder(page, folder);
    page += "</main>\n</body>\n</html>\n";
    return page;
}

std::optional<FileError> WriteClassPage(const std::string& path, const ClassReport& report)
{
    ReplacedFile file(path);
    file.Append(ClassReportPage(report));
    return file.Commit();
}

}  // namespace reports
