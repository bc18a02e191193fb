// The roster a teacher keeps, as a spreadsheet writes it: a header, the
// folder's name first, the other columns carried as they are.
#include "grading/RosterFile.h"

#include <gtest/gtest.h>

using namespace grading;

namespace {

// Checks how ParseRoster turns a spreadsheet's text into a Roster, and how ApplyRoster sets that
// roster against the folders of a class. Accepted texts are compared field by field with the
// students expected; refused ones have to return nothing and leave the reason in `why`. The last
// test joins the two steps: it parses a roster, applies it to a ClassGrade built by hand with
// Folder, and reads the outcome from that same grade, which ApplyRoster changes in place.
struct RosterCase {
    const char* what;
    std::string text;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> students;  // the name, then the carried columns
};

TEST(ParseRoster, ReadsTheWaysASpreadsheetWritesARoster)
{
    // The first column holds the folder's name whatever its heading says (folder, ime, mapa), and
    // that heading is not among the carried columns. With semicolons as separators "3,5" stays one
    // field. Inside quotes a doubled quote stands for one, and a line end does not end the record.
    // A header alone is a valid roster without students.
    const RosterCase cases[] = {
        {"commas", "folder,id,email\nalice,17,a@x.si\nbob,18,b@x.si\n", {"id", "email"},
            {{"alice", "17", "a@x.si"}, {"bob", "18", "b@x.si"}}},
        {"CRLF, a byte-order mark and no last line end", "\xEF\xBB\xBFime,id\r\n\xC4\x8D" "rt,1\r\nbob,2", {"id"},
            {{"\xC4\x8D" "rt", "1"}, {"bob", "2"}}},
        {"semicolons from a comma-decimal spreadsheet", "mapa;ocena\nalice;3,5\n", {"ocena"}, {{"alice", "3,5"}}},
        {"quoted fields with commas, quotes and a line end", "folder,note\n\"a,b\",\"say \"\"hi\"\"\nthere\"\n",
            {"note"}, {{"a,b", "say \"hi\"\nthere"}}},
        {"blank records skipped, names trimmed, short records filled", "folder,id\n\n  alice  \n\nbob,2\n", {"id"},
            {{"alice", ""}, {"bob", "2"}}},
        {"a header alone", "folder\n", {}, {}},
    };
    for (const RosterCase& c : cases) {
        std::string why;
        const std::optional<Roster> roster = ParseRoster(c.text, why);
        ASSERT_TRUE(roster.has_value()) << c.what << ": " << why;
        EXPECT_EQ(roster->carriedColumns, c.columns) << c.what;
        // The sizes must match before the loop below uses one index for both lists.
        ASSERT_EQ(roster->students.size(), c.students.size()) << c.what;
        for (std::size_t i = 0; i < c.students.size(); ++i) {
            std::vector<std::string> read{roster->students[i].name};
            read.insert(read.end(), roster->students[i].carried.begin(), roster->students[i].carried.end());
            EXPECT_EQ(read, c.students[i]) << c.what;
        }
    }
}

TEST(ParseRoster, RefusesARosterWithoutAHeaderOrAName)
{
    // The header counts as record 1, so the first line below it is reported as record 2.
    const struct {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"empty", "", "the roster is empty"},
        {"blank lines only", "\n\r\n\n", "the roster is empty"},
        {"a record without a name", "folder,id\n,17\n", "record 2 has no folder name"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseRoster(c.text, why).has_value()) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

FolderGrade Folder(const std::string& name, FolderVerdict verdict)
{
    FolderGrade folder;
    folder.folder = "class/" + name + "/";
    folder.student = name;
    folder.verdict = verdict;
    return folder;
}

// Everyone on the roster is in the class's verdict: a student without a
// folder means the class does not all agree; folders off the roster and
// names given twice are warned of.
TEST(ApplyRoster, FindsWhoHandedInNothingAndWhoIsNotOnIt)
{
    // Both folders agree, so only the roster can spoil the verdict. alice is on both sides, zoe
    // has a folder but no record, and bob has two records but no folder.
    ClassGrade grade;
    grade.folders = {Folder("alice", FolderVerdict::Agrees), Folder("zoe", FolderVerdict::Agrees)};
    std::string why;
    std::optional<Roster> roster = ParseRoster("folder,id\nalice,1\nbob,2\nbob,3\n", why);
    ASSERT_TRUE(roster.has_value()) << why;
    ApplyRoster(grade, *roster);
    // bob is listed once although the roster names him twice.
    EXPECT_EQ(grade.unsubmitted, std::vector<std::string>{"bob"});
    EXPECT_FALSE(grade.AllAgree());
    // One warning for each finding, in a fixed order: no submission, folder off the roster, name
    // given twice. The count is asserted because the checks below index into the list.
    ASSERT_EQ(grade.warnings.size(), 3u);
    EXPECT_NE(grade.warnings[0].find("1 student on the roster handed in no folder (no-submission): \"bob\""),
        std::string::npos) << grade.warnings[0];
    EXPECT_NE(grade.warnings[1].find("\"class/zoe/\""), std::string::npos) << grade.warnings[1];
    EXPECT_NE(grade.warnings[2].find("\"bob\""), std::string::npos) << grade.warnings[2];
}

}  // namespace
