// The names of the students' own pages: safe in any file system, readable,
// and one per student even where two folders share a name.
#include "reports/FeedbackPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reports;

namespace {

// One call to FeedbackFileNames: students holds the whole list, and files the expected name for
// each student at the same index.
struct NamesCase {
    std::string name;
    std::vector<std::string> students;
    std::vector<std::string> files;
};

TEST(FeedbackFileNames, AreSafeReadableAndUnique)
{
    // The duplicates row shows that names are compared without regard to case: "ana" after "Ana"
    // becomes "ana-2", the next "Ana" finds -2 taken and becomes "Ana-3", and a student really
    // called "Ana-2" then clashes with "ana-2" and becomes "Ana-2-2". Literals are split after
    // some \x escapes because a hex escape takes in every hex digit that follows, such as the e of
    // "evil".
    const std::vector<NamesCase> cases{
        {"plain names keep their letters", {"Ana Novak", "bor.kralj-2"}, {"Ana_Novak", "bor.kralj-2"}},
        {"Slovenian letters without their carons", {"\xc5\xbd" "iga \xc4\x8c" "uk", "\xc5\xa0pela \xc4\x86iri\xc4\x87"},
            {"Ziga_Cuk", "Spela_Ciric"}},
        {"no way up, out or into an option", {"../../etc/passwd", "-rf", ".hidden", "a/b\\c"},
            {"etc_passwd", "rf", "hidden", "a_b_c"}},
        {"markup, controls and other scripts as one underscore each run",
            {"<script>x</script>", "tab\tand\nnewline", "\xe2\x80\xae" "evil", "\xe6\x97\xa5\xe6\x9c\xac"},
            {"script_x_script", "tab_and_newline", "evil", "student"}},
        {"nothing left, or nothing at all", {"", "...", "///"}, {"student", "student-2", "student-3"}},
        {"the same name twice, or in another case", {"Ana", "ana", "Ana", "Ana-2"},
            {"Ana", "ana-2", "Ana-3", "Ana-2-2"}},
        {"a long name cut", {std::string(100, 'x')}, {std::string(60, 'x')}},
    };
    for (const NamesCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(FeedbackFileNames(test.students), test.files);
    }
}

// A student's own page keeps what is theirs and drops the hint that names
// other folders.
TEST(FeedbackPage, KeepsOnlyWhatNamesNoOtherStudent)
{
    FolderReport row;
    row.student = "Ana";
    row.diagnoses = {{"other-case", ""}};
    ReportFile spans;
    spans.name = "koncni.out";
    spans.diagnoses = {{"rows-reordered", "the rows in another order"},
        {"same-as-others", "the same file, byte for byte, as in \"class/Bor\""}};
    // This copies spans, so its diagnoses have to be filled in first.
    row.files = {spans};
    const FolderReport own = OwnResults(row);
    // ASSERT rather than EXPECT, since files[0] and diagnoses[0] below would read past the end of
    // an empty list.
    ASSERT_EQ(own.files.size(), 1u);
    ASSERT_EQ(own.files[0].diagnoses.size(), 1u);
    EXPECT_EQ(own.files[0].diagnoses[0].word, "rows-reordered");
    ASSERT_EQ(own.diagnoses.size(), 1u);
    // The rendered text is searched too: "Bor" stands only in the dropped detail, so finding it
    // means the hint got through.
    EXPECT_EQ(FeedbackPage("Compared.", own).find("Bor"), std::string::npos);
}

}  // namespace
