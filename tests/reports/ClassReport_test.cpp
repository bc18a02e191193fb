// The class report's page read back as a browser would meet it: its
// declarations, a row per folder, the hostile texts of students shown as
// text and never as markup, and every embedded picture a PNG of its size.
#include "reports/ClassReport.h"
#include "reports/ClassOverview.h"
#include "reports/HtmlText.h"
#include "pictures/Raster.h"

#include "tests/support/DecodedPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

using namespace pictures;
using namespace reports;

namespace {

// Renders reports with ClassReportPage and FeedbackPage and checks the HTML string, mostly by
// cutting it into a flat list of tags and reading cards, headings, table rows and embedded
// pictures back out of it. The selectors return pointers into that list, which has to outlive
// them, while OverviewRows copies the strings it finds. Folder and Files build a student from
// verdict words, and most later tests change a field or two of such a folder before rendering it.
// ClassMistakes is also called directly, and its answer compared with whether the page shows the
// mistakes heading.
struct Tag {
    std::string name;  // lower case; "/h2" for an end tag
    std::map<std::string, std::string> attributes;
    std::string textAfter;  // the text up to the next tag, references decoded
};

std::string Decoded(std::string text)
{
    // The order of this table matters at its end: with "&amp;" last, the page's "&amp;lt;" becomes
    // the text "&lt;" and stays so. Handled first, it would yield a new "&lt;" that the next pass
    // turned into "<", and text escaped twice would look like text escaped once.
    const std::pair<std::string, std::string> references[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [reference, character] : references)
        for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1))
            text.replace(at, reference.size(), character);
    return text;
}

// The page's tags in order. The page quotes every attribute value with
// double quotes, so a plain scan finds them.
std::vector<Tag> TagsOf(const std::string& page)
{
    std::vector<Tag> tags;
    for (std::size_t at = page.find('<'); at != std::string::npos;) {
        // No quoting is tracked here: a raw '>' inside an attribute value would cut the tag short,
        // so the page has to write it as a reference.
        const std::size_t end = page.find('>', at);
        EXPECT_NE(end, std::string::npos);
        const std::string inside = page.substr(at + 1, end - at - 1);
        Tag tag;
        // For a tag that is a bare name, i is npos; substr then yields the whole name and the loop
        // over attributes does not start.
        std::size_t i = inside.find_first_of(" \n");
        tag.name = inside.substr(0, i);
        std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(), ::tolower);
        while (i != std::string::npos && i < inside.size()) {
            const std::size_t nameStart = inside.find_first_not_of(" \n", i);
            if (nameStart == std::string::npos)
                break;
            const std::size_t equals = inside.find('=', nameStart);
            // Reached for the doctype's html, which has no '=' at all. The rest of the tag becomes
            // one key with an empty value, so a valueless attribute is read apart from others only
            // when it comes last.
            if (equals == std::string::npos || inside[equals + 1] != '"') {
                tag.attributes[inside.substr(nameStart)] = "";
                break;
            }
            const std::size_t valueEnd = inside.find('"', equals + 2);
            tag.attributes[inside.substr(nameStart, equals - nameStart)] = inside.substr(equals + 2, valueEnd - equals - 2);
            // Steps past the closing quote; the next round skips the blanks before the next name,
            // or finds none and stops.
            i = valueEnd + 1;
        }
        const std::size_t next = page.find('<', end);
        // The text runs to the next '<', so an element holding other elements gives only what
        // stands before the first of them. For the style element this is the whole sheet as long
        // as the sheet contains no '<', and EmbeddedRules depends on that.
        tag.textAfter = Decoded(page.substr(end + 1, next == std::string::npos ? std::string::npos : next - end - 1));
        // The style sheet is text, not tags.
        at = tag.name == "style" ? page.find("</style>", end) : next;
        tags.push_back(std::move(tag));
    }
    return tags;
}

std::vector<std::uint8_t> Base64Decoded(const std::string& text)
{
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        // What is left in bits when padding is met is less than a byte and is discarded.
        if (c == '=')
            break;
        const std::size_t value = digits.find(c);
        EXPECT_NE(value, std::string::npos) << "not base64: " << c;
        // The newest digit enters at the bottom, so the low count bits are those not yet written.
        // With "TQ==" the digits are 19 and 16: bits becomes 1232, count 12, and 1232 >> 4 gives
        // the single byte 77. Older bits above them do no harm, since the cast to eight bits
        // removes them and the unsigned shift lets them fall off the top.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return bytes;
}

ReportPicture Picture(const char* caption, int width, int height)
{
    Raster raster(width, height);
    // The test that decodes the pictures looks for this colour at the decoded width - 1 and height
    // - 1, so the mark has to stay in the bottom right corner.
    raster.Set(width - 1, height - 1, Rgb(1, 2, 3));
    return {caption, std::make_shared<const std::vector<std::uint8_t>>(EncodePng(raster.Rows()).value()), width,
        height, ""};
}

ReportFile File(const char* name, const char* verdict, std::int64_t differentLines,
    std::vector<ReportDifference> differences = {})
{
    // Members not set here keep their defaults; tests that need a cause, a diagnosis or a format
    // problem add it to the returned value.
    ReportFile file;
    file.name = name;
    file.verdict = verdict;
    file.differentLines = differentLines;
    file.firstDifferences = std::move(differences);
    return file;
}

const std::string kHostileName = "<script>alert(1)</script>";
const std::string kInvalidUtf8Name = "bad\xff\xfe name \xc3\xa9";  // two bad bytes, then a valid "é"

ClassReport TwoFolders()
{
    // Several tests rely on this pair as it stands: two cards, the differing one first, and three
    // pictures shown out of the four given.
    FolderReport hostile;
    hostile.folder = kHostileName;
    hostile.verdict = "differs";
    hostile.student = kHostileName;
    // The two 7s are the reference's line and the student's line; the page is expected to show
    // them as "koncni.out:7:". The last text would end its code element and open a b element if it
    // were not escaped.
    hostile.files = {File("koncni.out", "differs", 1, {{7, 7, "span pixel 7", "number 2 differs", " \t 7 \t 300",
        "</code><b>\"&'"}})};
    hostile.pixels = PixelCounts{10, 1, 2, 3};
    hostile.pictures = {Picture("Reference", 7, 5), Picture("Student", 7, 5), Picture("Difference", 7, 5)};
    FolderReport invalid;
    invalid.folder = kInvalidUtf8Name;
    invalid.agrees = true;
    invalid.student = kInvalidUtf8Name;
    invalid.verdict = "agrees";
    invalid.score = 4;
    invalid.files = {File("Tintrax.out", "agrees", 0)};
    // Given so that the picture test can tell that an agreeing folder's card shows none.
    invalid.pictures = {Picture("Reference", 3, 2)};
    return {"Compared with the built-in triangle.", {hostile, invalid}};
}

std::vector<const Tag*> Named(const std::vector<Tag>& tags, const std::string& name)
{
    // The pointers refer to elements of tags. Calling this on a temporary list is fine within one
    // expression, but a result kept longer needs the list kept too.
    std::vector<const Tag*> found;
    for (const Tag& tag : tags)
        if (tag.name == name)
            found.push_back(&tag);
    return found;
}

// The cards, one per folder, each a section of class "folder ...", and
// the heading each opens with.
std::vector<const Tag*> Cards(const std::vector<Tag>& tags)
{
    std::vector<const Tag*> cards;
    for (const Tag& tag : tags)
        if (tag.name == "section" && tag.attributes.count("class") && tag.attributes.at("class").starts_with("folder"))
            cards.push_back(&tag);
    return cards;
}

std::vector<const Tag*> CardHeadings(const std::vector<Tag>& tags)
{
    std::vector<const Tag*> headings;
    // Looks at neighbouring pairs, so a card whose h2 does not follow its section tag directly is
    // left out; the tests notice by the number of headings or by the text at an index.
    for (std::size_t i = 0; i + 1 < tags.size(); ++i)
        if (tags[i].name == "section" && tags[i].attributes.at("class").starts_with("folder")
            && tags[i + 1].name == "h2")
            headings.push_back(&tags[i + 1]);
    return headings;
}

// The pictures shown: elements of class "pic iN", whose picture is the
// style sheet's rule for iN.
std::vector<const Tag*> Pictures(const std::vector<Tag>& tags)
{
    // Matching "pic " with its blank takes in "pic i0" and "pic crop i0" but not a class such as
    // "pictures".
    std::vector<const Tag*> pictures;
    for (const Tag& tag : tags)
        if (tag.attributes.count("class") && tag.attributes.at("class").starts_with("pic "))
            pictures.push_back(&tag);
    return pictures;
}

// The style sheet's embedded pictures: class name, base64 text.
std::map<std::string, std::string> EmbeddedRules(const std::vector<Tag>& tags)
{
    std::map<std::string, std::string> rules;
    const std::string& style = Named(tags, "style").at(0)->textAfter;
    const std::string opening = "{background-image:url(\"data:image/png;base64,";
    for (std::size_t at = style.find(opening); at != std::string::npos; at = style.find(opening, at + 1)) {
        // Searching backwards from the brace finds the dot of this rule's own selector, however
        // many rules come before it.
        const std::size_t dot = style.rfind('.', at);
        const std::size_t start = at + opening.size();
        // Two rules of one name would otherwise collapse into one map entry, and the tests that
        // count rules could not see it.
        EXPECT_EQ(rules.count(style.substr(dot + 1, at - dot - 1)), 0u);
        rules[style.substr(dot + 1, at - dot - 1)] = style.substr(start, style.find('"', start) - start);
    }
    return rules;
}

// The class of a picture element that names its embedded picture.
std::string PictureClass(const Tag& picture)
{
    const std::string& classes = picture.attributes.at("class");
    // Taking the last word, not the second, makes this work for crops too: "pic crop i3" gives i3.
    return classes.substr(classes.rfind(' ') + 1);
}

// "--w:7px;aspect-ratio:7/5" gives {7, 5}.
std::pair<std::string, std::string> ShownSize(const Tag& picture)
{
    const std::string& style = picture.attributes.at("style");
    // The 13 skips "aspect-ratio:" itself. Both numbers stay strings, and the second is everything
    // after the slash, so a declaration added after the ratio would end up in the height.
    const std::size_t ratio = style.find("aspect-ratio:") + 13;
    const std::size_t slash = style.find('/', ratio);
    return {style.substr(ratio, slash - ratio), style.substr(slash + 1)};
}

TEST(ClassReport, DeclaresItsLanguageCharacterSetViewportAndPrintStyle)
{
    const std::string page = ClassReportPage(TwoFolders());
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n"));
    const std::vector<Tag> tags = TagsOf(page);
    ASSERT_EQ(Named(tags, "html").size(), 1u);
    EXPECT_EQ(Named(tags, "html")[0]->attributes.at("lang"), "en");
    const auto metas = Named(tags, "meta");
    EXPECT_TRUE(std::any_of(metas.begin(), metas.end(), [](const Tag* t) { return t->attributes.count("charset") && t->attributes.at("charset") == "utf-8"; }));
    EXPECT_TRUE(std::any_of(metas.begin(), metas.end(), [](const Tag* t) { return t->attributes.count("name") && t->attributes.at("name") == "viewport"; }));
    EXPECT_NE(page.find("@media print"), std::string::npos);
    EXPECT_NE(page.find("@media (max-width"), std::string::npos);
}

TEST(ClassReport, ShowsARowPerFolderWithEveryStudentTextAsText)
{
    const std::vector<Tag> tags = TagsOf(ClassReportPage(TwoFolders()));
    EXPECT_EQ(Cards(tags).size(), 2u);
    // An escaped name gives no tag at all, so one unescaped text is enough to fail here. The
    // page's own markup must do without script and b elements for this to hold.
    EXPECT_TRUE(Named(tags, "script").empty());
    EXPECT_TRUE(Named(tags, "b").empty());
    const auto headings = CardHeadings(tags);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0]->textAfter, kHostileName + ": differs");
    EXPECT_EQ(headings[1]->textAfter, "bad\\xff\\xfe name \xc3\xa9: all four files agree");
    const auto codes = Named(tags, "code");
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "</code><b>\"&'"; }));
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "koncni.out:7:"; }));
    const auto alts = Pictures(tags);
    ASSERT_FALSE(alts.empty());
    EXPECT_EQ(alts[0]->attributes.at("role"), "img");
    // Attribute values come out of TagsOf undecoded, unlike the text after a tag, hence the call
    // to Decoded.
    EXPECT_EQ(Decoded(alts[0]->attributes.at("aria-label")), "Reference picture of " + kHostileName);
}

// A line that would reverse what follows it, or that a terminal would take
// as the start of a control sequence, is shown spelled out, as the
// terminal's report shows it.
TEST(ClassReport, ShowsBidirectionalAndC1CharactersSpelledOut)
{
    ClassReport report = TwoFolders();
    // The three bytes are U+202E in UTF-8, which turns the direction of the text after it. No
    // split is needed in this literal, because the 'm' that follows is not a hex digit.
    report.folders[0].folder = "\xe2\x80\xaemirrored";
    report.folders[0].files[0].firstDifferences[0].found = "\xc2\x9b" "31m\x9b";
    const std::string page = ClassReportPage(report);
    EXPECT_EQ(page.find("\xe2\x80\xae"), std::string::npos);
    EXPECT_EQ(page.find("\xc2\x9b"), std::string::npos);
    const std::vector<Tag> tags = TagsOf(page);
    EXPECT_EQ(CardHeadings(tags)[0]->textAfter, "\\u202emirrored: differs");
    const auto codes = Named(tags, "code");
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "\\u009b31m\\x9b"; }));
}

TEST(ClassReport, EmbedsEveryPictureAsAPngOfItsSize)
{
    const std::vector<Tag> tags = TagsOf(ClassReportPage(TwoFolders()));
    // Pictures are backgrounds set by the style sheet, so an img element would mean a second way
    // of showing them that the checks below do not see.
    EXPECT_TRUE(Named(tags, "img").empty());
    const auto pictures = Pictures(tags);
    // The agreeing folder's small card shows no picture.
    ASSERT_EQ(pictures.size(), 3u);
    const std::map<std::string, std::string> rules = EmbeddedRules(tags);
    for (const Tag* picture : pictures) {
        ASSERT_EQ(rules.count(PictureClass(*picture)), 1u) << PictureClass(*picture);
        const std::optional<DecodedPng> decoded = DecodePng(Base64Decoded(rules.at(PictureClass(*picture))));
        ASSERT_TRUE(decoded.has_value());
        // Compares the ratio the element declares with the size in the PNG itself, not with the
        // numbers given to the report, so a report built with a wrong width or height fails too.
        EXPECT_EQ(ShownSize(*picture), std::make_pair(std::to_string(decoded->width), std::to_string(decoded->height)));
        EXPECT_TRUE(picture->attributes.at("style").starts_with("--w:" + std::to_string(decoded->width) + "px;"));
        EXPECT_EQ(decoded->At(decoded->width - 1, decoded->height - 1), Rgb(1, 2, 3));
    }
}

}  // namespace

namespace {

FolderReport Folder(const std::string& name, const std::string& verdict, double score, std::vector<ReportFile> files)
{
    FolderReport folder;
    folder.folder = "class/" + name + "/";
    folder.student = name;
    folder.verdict = verdict;
    // Derived from the verdict so that the two cannot contradict each other in a case.
    folder.agrees = verdict == "agrees";
    folder.score = score;
    folder.files = std::move(files);
    return folder;
}

std::vector<ReportFile> Files(const char* outline, const char* intensities, const char* order, const char* spans)
{
    // The order is relied on by index: files[3] is koncni.out wherever a test adds a difference, a
    // diagnosis or a format problem. The count of differing lines is 0 even under "differs", so
    // what the tests expect has to come from the verdict words.
    return {File("Tintrax.out", outline, 0), File("int1.out", intensities, 0), File("test.out", order, 0),
        File("koncni.out", spans, 0)};
}

// Tags from `from` up to the next tag named `until`.
std::vector<const Tag*> TagsUntil(const std::vector<Tag>& tags, std::size_t from, const std::string& until)
{
    std::vector<const Tag*> found;
    // The tag at from is included and the one named until is not; if it does not occur, the list
    // runs to the page's end.
    for (std::size_t i = from; i < tags.size() && tags[i].name != until; ++i)
        found.push_back(&tags[i]);
    return found;
}

struct OverviewRow {
    std::string student;
    std::vector<std::string> cells;  // "class:word" of each stage file's cell
    std::string score;
};

// The overview's rows, from its table.
std::vector<OverviewRow> OverviewRows(const std::vector<Tag>& tags)
{
    std::vector<OverviewRow> rows;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // A row is recognised by its student cell and not by its tr, which passes over heading
        // rows and tables of other kinds.
        if (tags[i].name != "td" || !tags[i].attributes.count("class") || tags[i].attributes.at("class") != "student")
            continue;
        OverviewRow row;
        const std::vector<const Tag*> cells = TagsUntil(tags, i, "/tr");
        // The tag straight after the student cell has to be the link, whose text is the name. With
        // nothing between the cell and the row's end, at() throws instead of reading past the
        // list.
        row.student = cells.at(1)->textAfter;  // the link
        for (const Tag* cell : cells) {
            if (cell->name != "td" || !cell->attributes.count("class"))
                continue;
            const std::string& kind = cell->attributes.at("class");
            // The stage files' cells are told by their verdict class and kept in column order, so
            // cells[3] is the koncni.out column. The class is kept beside the word because two
            // words can share a class, as "missing" and "no-folder" do.
            if (kind.starts_with("v-"))
                row.cells.push_back(kind + ":" + cell->textAfter);
            else if (kind == "count")
                row.score = cell->textAfter;
        }
        rows.push_back(row);
    }
    return rows;
}

struct OverviewCase {
    std::string name;
    std::vector<FolderReport> folders;
    // The same students as in folders, in the order the rows are expected to come.
    std::vector<std::string> studentsInOrder;
    std::vector<std::string> firstRowCells;
};

TEST(ClassOverview, ShowsARowPerStudentWithTheNeediestFirst)
{
    // The folders are listed in an order that differs from the expected one in every case, so a
    // page that kept the given order would fail. In the second case the scores 2.5, 1 and 3 have
    // to come out as 1, 2.5, 3. A folder that was not found has no files, yet its row still needs
    // four cells.
    const std::vector<OverviewCase> cases{
        {"every verdict, failing before format-only before agreeing",
            {Folder("ana", "agrees", 4, Files("agrees", "agrees", "agrees", "agrees")),
                Folder("bor", "format-only", 3, Files("agrees", "agrees", "agrees", "format-only")),
                Folder("cene", "differs", 3, Files("agrees", "agrees", "differs", "agrees")),
                Folder("dea", "no-folder", 0, {})},
            {"dea", "cene", "bor", "ana"},
            {"v-missing:no-folder", "v-missing:no-folder", "v-missing:no-folder", "v-missing:no-folder"}},
        {"the lower score first among those who differ, otherwise as given; a weighted score as it is",
            {Folder("eva", "differs", 2.5, Files("agrees", "agrees", "agrees", "differs")),
                Folder("filip", "differs", 1, Files("missing", "differs", "differs", "agrees")),
                Folder("gal", "differs", 3, Files("differs", "agrees", "agrees", "agrees"))},
            {"filip", "eva", "gal"},
            {"v-missing:missing", "v-differs:differs", "v-differs:differs", "v-agrees:agrees"}},
        {"a refused scene before a format problem",
            {Folder("hana", "format-only", 3, Files("format-only", "agrees", "agrees", "agrees")),
                Folder("ian", "refused", 0, Files("agrees", "not-compared", "not-compared", "not-compared"))},
            {"ian", "hana"},
            {"v-agrees:agrees", "v-refused:not-compared", "v-refused:not-compared", "v-refused:not-compared"}},
    };
    for (const OverviewCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<Tag> tags = TagsOf(ClassReportPage({"Compared.", test.folders}));
        const std::vector<OverviewRow> rows = OverviewRows(tags);
        // Stops here on a mismatch, because the checks below index rows and cards by the same i.
        ASSERT_EQ(rows.size(), test.folders.size());
        std::vector<std::string> students;
        for (const OverviewRow& row : rows)
            students.push_back(row.student);
        EXPECT_EQ(students, test.studentsInOrder);
        EXPECT_EQ(rows[0].cells, test.firstRowCells);
        // Each row's link leads to its card, and the cards come in the
        // rows' order.
        const auto links = Named(tags, "a");
        const auto cards = Cards(tags);
        ASSERT_EQ(cards.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The i-th link of the whole page is taken as the i-th row's, so the overview has to
            // come before any other link.
            EXPECT_EQ(links[i]->attributes.at("href"), "#" + cards[i]->attributes.at("id"));
            // Rows are sorted and the case's folders are not, so the folder is looked up by its
            // student; names must therefore be unique within a case.
            const auto folder = std::find_if(test.folders.begin(), test.folders.end(),
                [&rows, i](const FolderReport& each) { return each.student == rows[i].student; });
            // Whole scores are expected without decimals: 3.0 is shown as "3". The cast is needed
            // because to_string of a double would give "3.000000".
            EXPECT_EQ(rows[i].score, folder->score == 2.5 ? "2.5" : std::to_string(static_cast<int>(folder->score)));
            // Compares just the front of the heading, since the verdict's wording follows the
            // folder's path.
            EXPECT_EQ(CardHeadings(tags)[i]->textAfter.substr(0, folder->folder.size()), folder->folder);
        }
    }
}

// A format-only folder has its own colour, never the failing one, and its
// card says what the format problem is.
TEST(ClassOverview, AFormatOnlyFolderIsNotColouredAsFailing)
{
    FolderReport crlf = Folder("lan", "format-only", 3, Files("agrees", "agrees", "agrees", "format-only"));
    // The text holds a backslash and a letter, not a real line end. It has to appear with its
    // backslashes single, whereas a backslash in a student's line is shown doubled.
    crlf.files[3].formatProblems = {"every line ends in \"\\r\\n\""};
    const std::vector<Tag> tags = TagsOf(ClassReportPage({"Compared.", {crlf}}));
    // The whole attribute is compared, so an extra class on the card, a failing one included, is
    // noticed.
    EXPECT_EQ(Cards(tags).at(0)->attributes.at("class"), "folder v-format");
    EXPECT_EQ(OverviewRows(tags).at(0).cells.at(3), "v-format:format-only");
    const auto items = Named(tags, "li");
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
        [](const Tag* item) { return item->textAfter == "koncni.out: every line ends in \"\\r\\n\""; }));
}

struct MistakeCase {
    std::string name;
    std::vector<FolderReport> folders;
    // "what: student, student"
    std::vector<std::string> mistakes;
};

std::vector<FolderReport> WithCause(std::vector<FolderReport> folders, std::size_t file, const std::string& cause)
{
    // Works on its own copy and hands it back, so a case can wrap a braced list. Each folder must
    // have more than file entries, because the index is not checked.
    for (FolderReport& folder : folders)
        folder.files[file].cause = cause;
    return folders;
}

TEST(ClassOverview, CountsEachMistakeOfTheClassWithWhoMadeIt)
{
    const auto differs = [](const std::string& name) {
        return Folder(name, "differs", 3, Files("agrees", "agrees", "agrees", "differs"));
    };
    // The two students share the diagnosis word but not the sentence, 9 of 9 rows against 8 of 9.
    // They have to be counted as one mistake, so grouping must go by file and word.
    FolderReport diagnosed = differs("jana");
    diagnosed.files[3].diagnoses = {{"row-end-missing", "each row's last pixel is missing, in 9 of 9 rows"}};
    FolderReport diagnosedToo = differs("klara");
    diagnosedToo.files[3].diagnoses = {{"row-end-missing", "each row's last pixel is missing, in 8 of 9 rows"}};
    // Four missing files would make four mistakes if counted file by file; the diagnosis on the
    // folder itself has to replace them with one.
    FolderReport empty = Folder("luka", "differs", 0, Files("missing", "missing", "missing", "missing"));
    empty.diagnoses = {{"empty-folder", ""}};
    const std::vector<MistakeCase> cases{
        {"an agreeing class has none", {Folder("ana", "agrees", 4, Files("agrees", "agrees", "agrees", "agrees"))}, {}},
        {"one cause, two students, the commonest first",
            [&] {
                // The cause given to the first two takes the place of their verdict, while the
                // third has none and is listed under "differs". Two students against one puts the
                // koncni.out mistake first, although Tintrax.out is the earlier file.
                std::vector<FolderReport> folders = WithCause({differs("maja"), differs("nik")}, 3, "rows in another order");
                folders.push_back(Folder("ola", "differs", 3, Files("differs", "agrees", "agrees", "agrees")));
                return folders;
            }(),
            {"koncni.out: rows in another order: maja, nik", "Tintrax.out: differs: ola"}},
        {"diagnosis words in place of the verdict", {diagnosed, diagnosedToo},
            {"koncni.out: row-end-missing: jana, klara"}},
        {"a folder with none of its files is one mistake", {empty}, {"empty-folder: luka"}},
        {"a folder not found, told by its verdict", {Folder("pia", "no-folder", 0, {})}, {"no-folder: pia"}},
    };
    for (const MistakeCase& test : cases) {
        SCOPED_TRACE(test.name);
        const ClassReport report{"Compared.", test.folders};
        std::vector<std::string> mistakes;
        // Prints each mistake as one line of text, so that a single comparison covers the wording,
        // the students, their order and the order of the mistakes.
        for (const ClassMistake& mistake : ClassMistakes(report, OverviewOrder(report))) {
            std::string line = mistake.what + ":";
            // The numbers in mistake.folders index the report's own folders, not positions in the
            // overview's order, although that order is passed in.
            for (std::size_t i = 0; i < mistake.folders.size(); ++i)
                line += (i == 0 ? " " : ", ") + report.folders[mistake.folders[i]].student;
            mistakes.push_back(line);
        }
        EXPECT_EQ(mistakes, test.mistakes);
        // The page says the count in words.
        const std::string page = ClassReportPage(report);
        // Both directions are tested: the heading must be there when a case expects mistakes and
        // absent when it expects none.
        EXPECT_EQ(page.find("The class's mistakes") != std::string::npos, !test.mistakes.empty());
    }
    const std::string page = ClassReportPage({"Compared.", {diagnosed, diagnosedToo}});
    // The dash is matched as the bytes of this source file, so the page has to write it as a plain
    // UTF-8 character and not as a reference.
    EXPECT_NE(page.find("<strong>koncni.out: row-end-missing</strong> — 2 students: "), std::string::npos);
}

PngBytes Png(int width, int height, std::uint32_t corner)
{
    // Each call makes a new buffer, so two calls with the same arguments give equal bytes behind
    // different pointers. The colour is what makes pictures of one size differ.
    Raster raster(width, height);
    raster.Set(0, 0, corner);
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(raster.Rows()).value());
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // Moves on by one character and not by the length of part, so overlapping matches count as
    // well.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The reference shared by every card, the same picture made again for
// another student, and a picture of a student's own: each is in the page
// once, and every card that shows it names the same class.
TEST(ClassReport, EmbedsEachPictureOnceWhateverShowsIt)
{
    const PngBytes reference = Png(9, 6, Rgb(1, 1, 1));
    // Equal to the reference in content but held by another pointer: if the page shared pictures
    // by pointer alone, there would be three rules below instead of two.
    const PngBytes sameAgain = Png(9, 6, Rgb(1, 1, 1));
    const PngBytes own = Png(9, 6, Rgb(2, 2, 2));
    std::vector<FolderReport> folders;
    for (const char* name : {"qa", "qb", "qc"}) {
        FolderReport folder = Folder(name, "differs", 3, Files("agrees", "agrees", "differs", "agrees"));
        folder.pictures = {{"Reference", reference, 9, 6, "", false}, {"Student", sameAgain, 9, 6, "", false}};
        folders.push_back(folder);
    }
    folders[2].pictures.push_back({"Difference", own, 9, 6, "", false});
    const std::string page = ClassReportPage({"Compared.", folders});
    const std::vector<Tag> tags = TagsOf(page);
    const std::map<std::string, std::string> rules = EmbeddedRules(tags);
    EXPECT_EQ(rules.size(), 2u);
    for (const auto& [name, data] : rules)
        EXPECT_EQ(Occurrences(page, data), 1u) << name;
    std::map<std::string, std::size_t> shownBy;
    for (const Tag* picture : Pictures(tags))
        ++shownBy[PictureClass(*picture)];
    EXPECT_EQ(shownBy.size(), 2u);
    // Three folders show two pictures each and the last shows one more: 3 * 2 + 1 = 7. The sum is
    // taken because which class name sorts first in the map says nothing about which picture it
    // is.
    EXPECT_EQ(shownBy.begin()->second + std::next(shownBy.begin())->second, 7u);
}

struct LabelCase {
    std::string name;
    std::function<void(FolderReport&)> change;
    std::string shown;  // a text of the page, as the page holds it
};

// Small faults of the page, each shown as it should be.
TEST(ClassReport, ShowsItsSmallTextsRightly)
{
    const auto difference = [](std::int64_t line, std::int64_t foundLine, std::string found) {
        // The inner lambda captures by value, since it is run from the case table long after the
        // outer call has returned. The first number is the reference's line and the second the
        // student's, so (0, 1) stands for a line with no counterpart before the reference's first.
        return [line, foundLine, found](FolderReport& folder) {
            folder.files[3].firstDifferences = {{line, foundLine, "", "a line the reference does not have", "", found}};
        };
    };
    // Each case changes a folder and names a piece of raw HTML that must result. The two backslash
    // cases belong together: a real form feed is shown as \x0c, so a student who typed those four
    // characters must get a doubled backslash, or the two would look the same.
    const std::vector<LabelCase> cases{
        {"a line inserted before the first is the student's line 1", difference(0, 1, "Pixels"),
            "<code>koncni.out:1:</code> a line the reference does not have"},
        {"a form feed spelled out", difference(4, 4, "0.5\x0c"), "<code>0.5\\x0c</code>"},
        {"a typed backslash and x0c apart from a form feed", difference(4, 4, "0.5\\x0c"), "<code>0.5\\\\x0c</code>"},
        {"each count's heading over its column",
            [](FolderReport&) {},
            "<th class=\"count\">lines differ</th><th class=\"count\">in format only</th><th class=\"count\">missing</th>"
            "<th class=\"count\">extra</th>"},
        {"a clicked picture takes the card's width", [](FolderReport&) {},
            ".pictures figure:has(details[open]) { grid-column: 1 / -1; }"},
        {"a diagnosis with its word and its sentence",
            [](FolderReport& folder) { folder.files[3].diagnoses = {{"rows-reordered", "the rows in another order"}}; },
            "<li class=\"diagnosis\">koncni.out: <span class=\"word\">rows-reordered</span>: the rows in another "
            "order</li>"},
        {"a crop at its own size, with its scale said",
            [](FolderReport& folder) {
                // The last member marks the picture as a crop, and the text before it is the note
                // expected on the page. The picture's content plays no part in this case.
                folder.pictures = {{"Where most differ", Png(16, 16, Rgb(3, 3, 3)), 16, 16,
                    "pixels (1, 2) to (2, 3), magnified 8 times; 1 pixel differs here", true}};
            },
            "magnified 8 times; 1 pixel differs here"},
    };
    for (const LabelCase& test : cases) {
        SCOPED_TRACE(test.name);
        FolderReport folder = Folder("rok", "differs", 3, Files("agrees", "agrees", "agrees", "differs"));
        test.change(folder);
        const std::string page = ClassReportPage({"Compared.", {folder}});
        // On failure the page is printed from its main element on, which leaves out the long style
        // sheet with its embedded pictures.
        EXPECT_NE(page.find(test.shown), std::string::npos) << page.substr(page.find("<main>"));
    }
    FolderReport cropped = Folder("rok", "differs", 3, Files("agrees", "agrees", "agrees", "differs"));
    cropped.pictures = {{"Where most differ", Png(16, 16, Rgb(3, 3, 3)), 16, 16, "", true}};
    // Nine characters are "pic crop " with its blank; the class naming the embedded picture
    // follows and is left out, so its number may change.
    EXPECT_EQ(Pictures(TagsOf(ClassReportPage({"Compared.", {cropped}}))).at(0)->attributes.at("class").substr(0, 9),
        "pic crop ");
}

// The names of the class, each of which must be in its own page and in no
// one else's: plain, with markup, with a backslash, and one a prefix of
// none of the others.
const std::vector<std::string> kPrivateNames{"Sara Jerman", "<i>Tim</i>", "Urska\\Rozman", "Vid \xe2\x80\xae Petek"};

TEST(FeedbackPage, NamesOnlyItsOwnStudent)
{
    std::vector<FolderReport> folders;
    for (const std::string& name : kPrivateNames) {
        FolderReport folder = Folder(name, "differs", 3, Files("agrees", "agrees", "agrees", "differs"));
        folder.files[3].firstDifferences = {{2, 2, "span pixel 2", "x differs", "2 301", "2 300"}};
        // The name is also put in a note, and through Folder in the path, so each student's data
        // holds it in several places from which it could reach another page.
        folder.notes = {"one-folder-deeper: " + name + "/naloga"};
        folder.pictures = {{"Student", Png(5, 5, Rgb(4, 4, 4)), 5, 5, "", false}};
        folders.push_back(folder);
    }
    // An agreeing student takes part as well, so the short card is held to the same rule.
    folders.push_back(Folder("Zala Kralj", "agrees", 4, Files("agrees", "agrees", "agrees", "agrees")));
    for (const FolderReport& folder : folders) {
        SCOPED_TRACE(folder.student);
        const std::string page = FeedbackPage("Compared with the built-in triangle.", folder);
        EXPECT_NE(page.find(HtmlName(folder.student)), std::string::npos);
        for (const FolderReport& other : folders) {
            // Compared by address, which works because both loops refer to elements of the same
            // vector.
            if (&other == &folder)
                continue;
            // A name could leak raw, escaped for HTML, or spelled out as names are shown, so each
            // form is searched for. For a plain name the forms may coincide, but for one with
            // markup, a backslash or a direction mark a search for the raw text alone could miss
            // it.
            for (const std::string& form : {other.student, HtmlEscaped(other.student), HtmlName(other.student),
                     other.folder, HtmlName(other.folder)})
                EXPECT_EQ(page.find(form), std::string::npos) << form;
        }
        const std::vector<Tag> tags = TagsOf(page);
        EXPECT_EQ(Cards(tags).size(), 1u);
        // A feedback page has one card and no overview table, whose rows would list the others.
        EXPECT_TRUE(OverviewRows(tags).empty());
        EXPECT_TRUE(Named(tags, "script").empty());
        // One of the names contains an i element, so finding such a tag would mean the name was
        // written as markup.
        EXPECT_TRUE(Named(tags, "i").empty());
        // Guards against the class-wide parts of the page, such as the heading over the class's
        // mistakes, which would tell a student about others even without a name.
        EXPECT_EQ(page.find("The class"), std::string::npos);
    }
}

}  // namespace
