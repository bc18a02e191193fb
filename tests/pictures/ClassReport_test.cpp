// The class report's page read back as a browser would meet it: its
// declarations, a row per folder, the hostile texts of students shown as
// text and never as markup, and every embedded picture a PNG of its size.
#include "pictures/ClassReport.h"
#include "pictures/Raster.h"

#include "tests/support/DecodedPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace {

// Renders a small two-folder report with ClassReportPage and takes the resulting HTML string apart
// again with a plain tag scanner. TagsOf turns the page into a flat list of tags in page order,
// and the selectors after it pick cards, headings and picture elements out of that list as
// pointers, so the list must outlive what they return. Pictures are followed through the style
// sheet: an element's last class leads to a rule, the rule to base64 text, and that text to a PNG
// whose size and corner pixel are compared.
struct Tag {
    std::string name;  // lower case; "/h2" for an end tag
    std::map<std::string, std::string> attributes;
    std::string textAfter;  // the text up to the next tag, references decoded
};

std::string Decoded(std::string text)
{
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" has to end as the text
    // "&lt;", and would go on to become "<" if "&amp;" were replaced first. Within one reference
    // the search resumes just past the character put in, for the same reason.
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
        // The first '>' ends the tag, even one inside a quoted value, so the scan relies on the
        // page writing '>' in its attributes as a reference.
        const std::size_t end = page.find('>', at);
        EXPECT_NE(end, std::string::npos);
        const std::string inside = page.substr(at + 1, end - at - 1);
        Tag tag;
        // A tag without a blank, such as "/h2", leaves i at npos: substr then takes the whole of
        // it as the name, and the attribute loop is skipped.
        std::size_t i = inside.find_first_of(" \n");
        tag.name = inside.substr(0, i);
        std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(), ::tolower);
        while (i != std::string::npos && i < inside.size()) {
            const std::size_t nameStart = inside.find_first_not_of(" \n", i);
            if (nameStart == std::string::npos)
                break;
            const std::size_t equals = inside.find('=', nameStart);
            // A word with no quoted value, such as the html of the doctype, becomes a key with an
            // empty value and ends the scan, because the key takes everything up to the tag's end.
            // Reading at equals + 1 is valid even when '=' comes last, since a string may be
            // indexed at its size.
            if (equals == std::string::npos || inside[equals + 1] != '"') {
                tag.attributes[inside.substr(nameStart)] = "";
                break;
            }
            const std::size_t valueEnd = inside.find('"', equals + 2);
            tag.attributes[inside.substr(nameStart, equals - nameStart)] = inside.substr(equals + 2, valueEnd - equals - 2);
            i = valueEnd + 1;
        }
        const std::size_t next = page.find('<', end);
        // The text is decoded here but attribute values stay as the page spells them, so a test
        // that compares one with a student's text calls Decoded itself.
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
        // Padding ends the data; the two or four bits still waiting then are filler and are
        // dropped.
        if (c == '=')
            break;
        const std::size_t value = digits.find(c);
        EXPECT_NE(value, std::string::npos) << "not base64: " << c;
        // Six bits come in with each digit, and a byte goes out once eight are waiting. For "TWFu"
        // the first two digits are 19 and 22, so bits is 19 * 64 + 22 = 1238 and count 12; 1238 >>
        // 4 is 77, the byte 'M', and four bits wait for the next digit. Bits already used are not
        // cleared: the cast to eight bits cuts them off, and later shifts push them out of the
        // unsigned value.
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
    // The mark sits in the last column of the last row, so finding it there after decoding shows
    // that the rows came through to the end.
    raster.Set(width - 1, height - 1, Rgb(1, 2, 3));
    return {caption, std::make_shared<const std::vector<std::uint8_t>>(EncodePng(raster.Rows()).value()), width,
        height, ""};
}

ReportFile File(const char* name, const char* verdict, std::int64_t differentLines,
    std::vector<ReportDifference> differences = {})
{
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
    // The first folder differs and carries markup in its name and in the line found; the second
    // agrees and has a name that is not valid UTF-8.
    FolderReport hostile;
    hostile.folder = kHostileName;
    hostile.verdict = "differs";
    hostile.student = kHostileName;
    // Put into the page unescaped, this found text would close the code element around it and open
    // a b element.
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
    // An agreeing folder gets a picture too, which lets the picture test see that its card leaves
    // it out.
    invalid.pictures = {Picture("Reference", 3, 2)};
    return {"Compared with the built-in triangle.", {hostile, invalid}};
}

std::vector<const Tag*> Named(const std::vector<Tag>& tags, const std::string& name)
{
    // The result points into tags, so the vector passed in must stay alive and unchanged while the
    // pointers are used.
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
    // A heading counts when it is the very next tag after its section, so one that moved further
    // down makes this list shorter than that of Cards. Comparing i + 1 with the size keeps the
    // look ahead inside the list, also when the list is empty.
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
    // The blank after "pic" in the test below matters: without it a class such as "pictures" would
    // match too.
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
        // The match starts at the rule's opening brace, so the nearest dot before it begins the
        // class name: ".i0{" gives i0.
        const std::size_t dot = style.rfind('.', at);
        const std::size_t start = at + opening.size();
        // Checked before the assignment, which would silently replace an earlier rule of the same
        // name.
        EXPECT_EQ(rules.count(style.substr(dot + 1, at - dot - 1)), 0u);
        rules[style.substr(dot + 1, at - dot - 1)] = style.substr(start, style.find('"', start) - start);
    }
    return rules;
}

// The class of a picture element that names its embedded picture.
std::string PictureClass(const Tag& picture)
{
    const std::string& classes = picture.attributes.at("class");
    return classes.substr(classes.rfind(' ') + 1);
}

// "--w:7px;aspect-ratio:7/5" gives {7, 5}.
std::pair<std::string, std::string> ShownSize(const Tag& picture)
{
    const std::string& style = picture.attributes.at("style");
    // 13 is the length of "aspect-ratio:". The height is read to the end of the attribute, so the
    // ratio has to be the last declaration in it.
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
    // These look at the whole page, so the page's own markup cannot use a script or b element
    // either without failing them.
    EXPECT_TRUE(Named(tags, "script").empty());
    EXPECT_TRUE(Named(tags, "b").empty());
    const auto headings = CardHeadings(tags);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0]->textAfter, kHostileName + ": differs");
    // The two bad bytes are spelled out as four characters each, while the valid two-byte letter
    // after them stays as it is.
    EXPECT_EQ(headings[1]->textAfter, "bad\\xff\\xfe name \xc3\xa9: all four files agree");
    const auto codes = Named(tags, "code");
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "</code><b>\"&'"; }));
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "koncni.out:7:"; }));
    const auto alts = Pictures(tags);
    ASSERT_FALSE(alts.empty());
    EXPECT_EQ(alts[0]->attributes.at("role"), "img");
    EXPECT_EQ(Decoded(alts[0]->attributes.at("aria-label")), "Reference picture of " + kHostileName);
}

// A line that would reverse what follows it, or that a terminal would take
// as the start of a control sequence, is shown spelled out, as the
// terminal's report shows it.
TEST(ClassReport, ShowsBidirectionalAndC1CharactersSpelledOut)
{
    ClassReport report = TwoFolders();
    report.folders[0].folder = "\xe2\x80\xaemirrored";
    // The literal is split because a hex escape takes as many hex digits as follow it: unsplit,
    // "31" would be read as part of "\x9b". The first two bytes are the UTF-8 form of U+009B; the
    // last byte stands alone and is not valid UTF-8, so the two are spelled differently below.
    report.folders[0].files[0].firstDifferences[0].found = "\xc2\x9b" "31m\x9b";
    const std::string page = ClassReportPage(report);
    // Searched in the raw page and not in the tags, so that attributes are covered as well.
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
    EXPECT_TRUE(Named(tags, "img").empty());
    const auto pictures = Pictures(tags);
    // The agreeing folder's small card shows no picture.
    ASSERT_EQ(pictures.size(), 3u);
    const std::map<std::string, std::string> rules = EmbeddedRules(tags);
    for (const Tag* picture : pictures) {
        // An ASSERT, because the lookup with at() two lines on would throw for a class without a
        // rule.
        ASSERT_EQ(rules.count(PictureClass(*picture)), 1u) << PictureClass(*picture);
        const std::optional<DecodedPng> decoded = DecodePng(Base64Decoded(rules.at(PictureClass(*picture))));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(ShownSize(*picture), std::make_pair(std::to_string(decoded->width), std::to_string(decoded->height)));
        EXPECT_TRUE(picture->attributes.at("style").starts_with("--w:" + std::to_string(decoded->width) + "px;"));
        EXPECT_EQ(decoded->At(decoded->width - 1, decoded->height - 1), Rgb(1, 2, 3));
    }
}

}  // namespace
