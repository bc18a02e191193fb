// The framework looks resources up only in the set the program hands over:
// a set of its own here, with numbers the program does not use, and the
// program's set back afterwards.
#include "framework/FrameworkIds.h"
#include "framework/ResourceSet.h"
#include "framework/WinApp.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr std::array kStrings{
    StringResource{AFX_IDS_APP_TITLE, "Handed Over"},
    StringResource{7, "seven"},
};
constexpr std::array<MenuPopupResource, 0> kNoPopups{};
constexpr std::array kMenus{MenuResource{5, kNoPopups}, MenuResource{9, kNoPopups}};

class HandedOverResources : public ::testing::Test {
protected:
    ~HandedOverResources() override { AfxSetResources(m_programs); }

    const ResourceSet m_programs = AfxGetResources();
};

TEST_F(HandedOverResources, LookupsReadTheSetHandedOverAndFindNothingElse)
{
    AfxSetResources({.strings = kStrings, .menus = kMenus});
    EXPECT_STREQ(AfxFindString(7), "seven");
    EXPECT_EQ(AfxFindString(8), nullptr);
    EXPECT_EQ(AfxFindMenu(9), &kMenus[1]);
    EXPECT_EQ(AfxFindMenu(128), nullptr);  // the program's menu is not in this set
    EXPECT_EQ(AfxFindAccelerators(128), nullptr);
    EXPECT_EQ(AfxFindDialogTemplate(100), nullptr);
    EXPECT_EQ(AfxFindIcon(128), nullptr);
    EXPECT_EQ(AfxFindVersion(1), nullptr);
}

TEST_F(HandedOverResources, AnApplicationBuiltWithASetTakesItsNameFromThatSet)
{
    const CWinApp app(ResourceSet{.strings = kStrings});
    EXPECT_EQ(app.m_pszAppName, "Handed Over");
    EXPECT_EQ(AfxFindMenu(5), nullptr);  // the whole set was replaced
}

}  // namespace
