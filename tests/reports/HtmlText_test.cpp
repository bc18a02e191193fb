// A student's name on the class page: spelled as the report and the
// gradebooks spell it, so that different folders never look alike there.
#include "reports/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace reports;

namespace {

std::string HtmlName(const std::string& name)
{
    std::string page;
    AppendHtmlName(page, name);
    return page;
}

TEST(AppendHtmlName, KeepsLookAlikeNamesApart)
{
    const std::pair<std::string, std::string> pairs[] = {
        {"\\xff", "\xff"},
        {"\\u202e", "\xe2\x80\xae"},
        {"c6/alice/", "c6/ali\xe2\x80\x8b" "ce/"},
        {"c6/alice/", "c6/ali\xc2\xad" "ce/"},
        {"c6/alice/", "c6/alice\xe2\x81\xa0/"},
        {"c6/alice/", "c6/ali\xe2\x80\xa8" "ce/"},
        {"c6/alice/", "c6/alice\xf3\xa0\x81\x81/"},
    };
    for (const auto& [first, second] : pairs)
        EXPECT_NE(HtmlName(first), HtmlName(second)) << first;
    EXPECT_EQ(HtmlName("<b>\\xff\xff"), "&lt;b&gt;\\\\xff\\xff");
    EXPECT_EQ(HtmlName("ali\xe2\x80\x8b" "ce"), "ali\\u200bce");
}

}  // namespace
