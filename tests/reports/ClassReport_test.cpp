// The class report's page read back as a browser would meet it: its
// declarations, a row per folder, the hostile texts of students shown as
// text and never as markup, and every embedded picture a PNG of its size.
#include "pictures/Raster.h"
#include "reports/ClassReport.h"

#include "tests/support/DecodedPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace pictures;
using namespace reports;

namespace {

struct Tag {
    std::string name;  // lower case; "/h2" for an end tag
    std::map<std::string, std::string> attributes;
    std::string textAfter;  // the text up to the next tag, references decoded
};

std::string Decoded(std::string text)
{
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
        const std::size_t end = page.find('>', at);
        EXPECT_NE(end, std::string::npos);
        const std::string inside = page.substr(at + 1, end - at - 1);
        Tag tag;
        std::size_t i = inside.find_first_of(" \n");
        tag.name = inside.substr(0, i);
        std::transform(tag.name.begin(), tag.name.end(), tag.name.begin(), ::tolower);
        while (i != std::string::npos && i < inside.size()) {
            const std::size_t nameStart = inside.find_first_not_of(" \n", i);
            if (nameStart == std::string::npos)
                break;
            const std::size_t equals = inside.find('=', nameStart);
            if (equals == std::string::npos || inside[equals + 1] != '"') {
                tag.attributes[inside.substr(nameStart)] = "";
                break;
            }
            const std::size_t valueEnd = inside.find('"', equals + 2);
            tag.attributes[inside.substr(nameStart, equals - nameStart)] = inside.substr(equals + 2, valueEnd - equals - 2);
            i = valueEnd + 1;
        }
        const std::size_t next = page.find('<', end);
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
        if (c == '=')
            break;
        const std::size_t value = digits.find(c);
        EXPECT_NE(value, std::string::npos) << "not base64: " << c;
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
    raster.Set(width - 1, height - 1, Rgb(1, 2, 3));
    return {caption, EncodePng(raster.Rows()).value(), width, height};
}

const std::string kHostileName = "<script>alert(1)</script>";
const std::string kInvalidUtf8Name = "bad\xff\xfe name \xc3\xa9";  // two bad bytes, then a valid "é"

ClassReport TwoFolders()
{
    FolderReport hostile;
    hostile.folder = kHostileName;
    hostile.verdict = "differs";
    hostile.files = {{"koncni.out", "differs", 1, 0, 0,
        {{7, "span pixel 7", "number 2 differs", " \t 7 \t 300", "</code><b>\"&'"}}}};
    hostile.pixels = PixelCounts{10, 1, 2, 3};
    hostile.pictures = {Picture("Reference", 7, 5), Picture("Student", 7, 5), Picture("Difference", 7, 5)};
    FolderReport invalid;
    invalid.folder = kInvalidUtf8Name;
    invalid.agrees = true;
    invalid.files = {{"Tintrax.out", "agrees", 0, 0, 0, {}}};
    invalid.pictures = {Picture("Reference", 3, 2)};
    return {"Compared with the built-in triangle.", {hostile, invalid}};
}

std::vector<const Tag*> Named(const std::vector<Tag>& tags, const std::string& name)
{
    std::vector<const Tag*> found;
    for (const Tag& tag : tags)
        if (tag.name == name)
            found.push_back(&tag);
    return found;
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
    EXPECT_EQ(Named(tags, "section").size(), 2u);
    EXPECT_TRUE(Named(tags, "script").empty());
    EXPECT_TRUE(Named(tags, "b").empty());
    const auto headings = Named(tags, "h2");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[0]->textAfter, kHostileName + ": differs");
    EXPECT_EQ(headings[1]->textAfter, "bad\\xff\\xfe name \xc3\xa9: all four files agree");
    const auto codes = Named(tags, "code");
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "</code><b>\"&'"; }));
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "koncni.out:7:"; }));
    const auto alts = Named(tags, "img");
    ASSERT_FALSE(alts.empty());
    EXPECT_EQ(Decoded(alts[0]->attributes.at("alt")), "Reference picture of " + kHostileName);
}

// A line that would reverse what follows it, or that a terminal would take
// as the start of a control sequence, is shown spelled out, as the
// terminal's report shows it.
TEST(ClassReport, ShowsBidirectionalAndC1CharactersSpelledOut)
{
    ClassReport report = TwoFolders();
    report.folders[0].folder = "\xe2\x80\xaemirrored";
    report.folders[0].files[0].firstDifferences[0].found = "\xc2\x9b" "31m\x9b";
    const std::string page = ClassReportPage(report);
    EXPECT_EQ(page.find("\xe2\x80\xae"), std::string::npos);
    EXPECT_EQ(page.find("\xc2\x9b"), std::string::npos);
    const std::vector<Tag> tags = TagsOf(page);
    EXPECT_EQ(Named(tags, "h2")[0]->textAfter, "\\u202emirrored: differs");
    const auto codes = Named(tags, "code");
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [](const Tag* t) { return t->textAfter == "\\u009b31m\\x9b"; }));
}

TEST(ClassReport, EmbedsEveryPictureAsAPngOfItsSize)
{
    const std::vector<Tag> tags = TagsOf(ClassReportPage(TwoFolders()));
    const auto images = Named(tags, "img");
    ASSERT_EQ(images.size(), 4u);
    const std::string prefix = "data:image/png;base64,";
    for (const Tag* image : images) {
        const std::string& source = image->attributes.at("src");
        ASSERT_TRUE(source.starts_with(prefix));
        const std::optional<DecodedPng> decoded = DecodePng(Base64Decoded(source.substr(prefix.size())));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(std::to_string(decoded->width), image->attributes.at("width"));
        EXPECT_EQ(std::to_string(decoded->height), image->attributes.at("height"));
        EXPECT_EQ(decoded->At(decoded->width - 1, decoded->height - 1), Rgb(1, 2, 3));
    }
}

}  // namespace
