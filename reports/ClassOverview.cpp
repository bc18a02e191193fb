/*
 * Writes the class table and the list of shared mistakes as HTML appended to a page. OverviewOrder
 * sorts indexes rather than folders, and both sections walk that one order. Links are built from a
 * folder's index in the report, not from its row, so they hold however the rows are sorted.
 * ClassMistakes groups equal texts across folders, and AppendMistakes prints the groups.
 */
#include "reports/ClassOverview.h"

#include "core/files/StageFileNames.h"
#include "core/text/PlainNumberText.h"
#include "reports/HtmlText.h"
#include "reports/VerdictColours.h"

#include <algorithm>
#include <map>
#include <numeric>

using namespace core;

namespace reports {

namespace {

// The pointer leads into `folder.files` and lasts only as long as that vector is unchanged. Null
// when no file has the name.
const ReportFile* FileNamed(const FolderReport& folder, std::string_view name)
{
    const auto file = std::find_if(
        folder.files.begin(), folder.files.end(), [name](const ReportFile& each) { return each.name == name; });
    return file == folder.files.end() ? nullptr : &*file;
}

// A folder that could not be read has no files; each of its cells then
// carries the folder's verdict.
void AppendVerdictCell(std::string& page, const FolderReport& folder, const char* fileName)
{
    const ReportFile* file = FileNamed(folder, fileName);
    const std::string& verdict = file == nullptr ? folder.verdict : file->verdict;
    page += "<td class=\"" + std::string(ShadeOfVerdict(verdict).name) + "\">";
    AppendHtmlEscaped(page, verdict);
    page += "</td>";
}

// The words a row shows: the diagnoses when there are any, otherwise what
// explains each file that does not agree.
std::vector<std::string> RowWords(const FolderReport& folder)
{
    std::vector<std::string> words;
    for (const ReportDiagnosis& diagnosis : folder.diagnoses)
        words.push_back(diagnosis.word);
    for (const ReportFile& file : folder.files) {
        // A file's own diagnoses replace its cause and format problems. Two words "a" and "b" on
        // koncni.out give "koncni.out: a, b".
        if (!file.diagnoses.empty()) {
            std::string fileWords = file.name + ":";
            for (std::size_t i = 0; i < file.diagnoses.size(); ++i)
                fileWords += (i == 0 ? " " : ", ") + file.diagnoses[i].word;
            words.push_back(fileWords);
            continue;
        }
        // Only the first format problem is shown, to keep the row short, while FileMistakes lists
        // each of them. A file with neither a cause nor a problem adds no words.
        if (!file.cause.empty())
            words.push_back(file.name + ": " + file.cause);
        else if (!file.formatProblems.empty())
            words.push_back(file.name + ": " + file.formatProblems.front());
    }
    return words;
}

void AppendWordsCell(std::string& page, const FolderReport& folder)
{
    // Joined first and escaped once as a whole, so the words must arrive here unescaped.
    std::string joined;
    for (const std::string& word : RowWords(folder))
        joined += (joined.empty() ? "" : "; ") + word;
    page += "<td class=\"words\">";
    AppendHtmlEscaped(page, joined);
    page += "</td>";
}

// `index` is the folder's place in the report, not the row's number in the table; the link to the
// card depends on it.
void AppendRow(std::string& page, const FolderReport& folder, std::size_t index)
{
    page += "<tr><td class=\"student\"><a href=\"#" + CardId(index) + "\">";
    AppendHtmlName(page, folder.student);
    page += "</a></td>";
    // Runs over the same names as the header in AppendOverview, which keeps the cells under their
    // headings even when a folder lacks a file.
    for (const char* fileName : kStageFileNames)
        AppendVerdictCell(page, folder, fileName);
    page += "<td class=\"count\">" + ShortestRealText(folder.score) + "</td>";
    AppendWordsCell(page, folder);
    page += "</tr>\n";
}

bool NoneOfItsFiles(const FolderReport& folder)
{
    // Also true for a folder with no files at all, as all_of is for an empty range.
    return std::all_of(folder.files.begin(), folder.files.end(),
        [](const ReportFile& file) { return file.verdict == "missing" || file.verdict == "not-compared"; });
}

// What a file contributes to the class's mistakes; a file not compared is
// told by why nothing was.
std::vector<std::string> FileMistakes(const ReportFile& file)
{
    std::vector<std::string> mistakes;
    for (const ReportDiagnosis& diagnosis : file.diagnoses)
        mistakes.push_back(file.name + ": " + diagnosis.word);
    // Diagnoses stand alone when there are any. Without them, a file that agrees or was not
    // compared adds nothing.
    if (!mistakes.empty() || file.verdict == "agrees" || file.verdict == "not-compared")
        return mistakes;
    if (!file.cause.empty())
        mistakes.push_back(file.name + ": " + file.cause);
    for (const std::string& problem : file.formatProblems)
        mistakes.push_back(file.name + ": " + problem);
    // The verdict is the last resort, so that a file that was compared and does not agree is still
    // counted under something.
    if (mistakes.empty())
        mistakes.push_back(file.name + ": " + file.verdict);
    return mistakes;
}

}  // namespace

std::vector<std::size_t> OverviewOrder(const ClassReport& report)
{
    std::vector<std::size_t> order(report.folders.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A lower urgency number comes first, then the lower score; the stable sort keeps the given
    // order for ties. Urgencies 0, 2, 0 with scores 5, 1, 3 give the order 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&report](std::size_t a, std::size_t b) {
        const FolderReport& first = report.folders[a];
        const FolderReport& second = report.folders[b];
        const int urgencyA = VerdictUrgency(first.verdict);
        const int urgencyB = VerdictUrgency(second.verdict);
        if (urgencyA != urgencyB)
            return urgencyA < urgencyB;
        return first.score < second.score;
    });
    return order;
}

std::string CardId(std::size_t index)
{
    // Counts from one: index 0 gives "card-1". The links in the table and in the mistakes both use
    // this text, so a card's id has to come from here too.
    return "card-" + std::to_string(index + 1);
}

void AppendOverview(std::string& page, const ClassReport& report, const std::vector<std::size_t>& order)
{
    page += "<section class=\"overview\" aria-label=\"The class\">\n<table>\n<thead><tr><th>student</th>";
    for (const char* fileName : kStageFileNames)
        page += std::string("<th>") + fileName + "</th>";
    page += "<th class=\"count\">score</th><th>diagnoses</th></tr></thead>\n<tbody>\n";
    for (const std::size_t index : order)
        AppendRow(page, report.folders[index], index);
    page += "</tbody>\n</table>\n</section>\n";
}

std::vector<ClassMistake> ClassMistakes(const ClassReport& report, const std::vector<std::size_t>& order)
{
    std::vector<ClassMistake> mistakes;
    // Maps a mistake's text to its position in `mistakes`. A position stays right when push_back
    // moves the elements, where a pointer would not.
    std::map<std::string, std::size_t> byWhat;
    const auto note = [&mistakes, &byWhat](const std::string& what, std::size_t folder) {
        // The size before the push is the position the new entry will get: the first text is
        // stored with 0, the next new one with 1.
        const auto [found, added] = byWhat.try_emplace(what, mistakes.size());
        if (added)
            mistakes.push_back({what, {}});
        std::vector<std::size_t>& folders = mistakes[found->second].folders;
        // Looking at the last entry is enough to count a student once per mistake, because a
        // folder's notes all come before the next folder's. This needs `order` to name each folder
        // once.
        if (folders.empty() || folders.back() != folder)
            folders.push_back(folder);
    };
    for (const std::size_t index : order) {
        const FolderReport& folder = report.folders[index];
        for (const ReportDiagnosis& diagnosis : folder.diagnoses)
            note(diagnosis.word, index);
        // With no files there is no file mistake to note, so the verdict stands for the folder,
        // beside any diagnoses of its own.
        if (folder.files.empty() && !folder.agrees)
            note(folder.verdict, index);
        // A folder with none of its files is one mistake, told by its words
        // and not again for each file.
        if (NoneOfItsFiles(folder) && !folder.diagnoses.empty())
            continue;
        for (const ReportFile& file : folder.files)
            for (const std::string& mistake : FileMistakes(file))
                note(mistake, index);
    }
    // Mistakes made by equally many students stay in the order they were first met. The positions
    // in `byWhat` no longer hold after this, so nothing may be noted later.
    std::stable_sort(mistakes.begin(), mistakes.end(),
        [](const ClassMistake& a, const ClassMistake& b) { return a.folders.size() > b.folders.size(); });
    return mistakes;
}

void AppendMistakes(std::string& page, const ClassReport& report, const std::vector<std::size_t>& order)
{
    const std::vector<ClassMistake> mistakes = ClassMistakes(report, order);
    // A class without mistakes gets no section, not an empty heading.
    if (mistakes.empty())
        return;
    page += "<section class=\"mistakes\">\n<h2>The class's mistakes</h2>\n<ul>\n";
    for (const ClassMistake& mistake : mistakes) {
        page += "<li><strong>";
        AppendHtmlEscaped(page, mistake.what);
        page += "</strong> — " + Counted(static_cast<std::int64_t>(mistake.folders.size()), "student", "students")
            + ": ";
        for (std::size_t i = 0; i < mistake.folders.size(); ++i) {
            // An index into the report's folders, already in the page's order, so it serves for
            // both the name and the card's link.
            const std::size_t index = mistake.folders[i];
            page += std::string(i == 0 ? "" : ", ") + "<a href=\"#" + CardId(index) + "\">";
            AppendHtmlName(page, report.folders[index].student);
            page += "</a>";
        }
        page += "</li>\n";
    }
    page += "</ul>\n</section>\n";
}

}  // namespace reports
