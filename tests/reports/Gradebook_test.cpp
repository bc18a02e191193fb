// The gradebook files: a folder name with a comma, a quote, a line end and
// a byte that is not UTF-8 reaches the CSV and the JSON whole and valid,
// and one with what a terminal obeys reaches them spelled out.
#include "reports/Gradebook.h"

#include <gtest/gtest.h>

using namespace grading;
using namespace reports;

namespace {

ClassGrade OneFolder(const std::string& name)
{
    ClassGrade grade;
    FolderGrade folder;
    folder.folder = name;
    folder.verdict = FolderVerdict::Agrees;
    for (FileComparison& file : folder.comparison.files)
        file.fileName = "x.out";
    grade.folders.push_back(folder);
    return grade;
}

TEST(Gradebook, AnAwkwardFolderNameIsQuotedAndMadeValidUtf8)
{
    const ClassGrade grade = OneFolder("a,\"b\"\n\xff\xc4\x8d");
    const std::string csv = GradebookCsv(grade);
    const std::string record = csv.substr(csv.find("\r\n") + 2);
    EXPECT_TRUE(record.starts_with("\"a,\"\"b\"\"\n\\xff\xc4\x8d\",agrees,,agrees,0,0,0,0,")) << record;
    EXPECT_TRUE(record.ends_with(",0\r\n"));
    EXPECT_NE(GradebookJson(grade).find("{\"folder\": \"a,\\\"b\\\"\\n\\\\xff\xc4\x8d\", \"verdict\": \"agrees\""),
        std::string::npos)
        << GradebookJson(grade);
}

// Two files under another case are one kind of accident: a grading script
// counting a word finds it once. The JSON keeps each with its detail.
TEST(Gradebook, EachAccidentWordIsWrittenOnceAndEachDetailInTheJson)
{
    ClassGrade grade = OneFolder("bob");
    grade.folders[0].accidents = {{SubmissionAccident::OtherCase, "TINTRAX.OUT"},
        {SubmissionAccident::OtherCase, "Koncni.out"}, {SubmissionAccident::ExtraFiles, "notes.txt"}};
    const std::string csv = GradebookCsv(grade);
    EXPECT_TRUE(csv.substr(csv.find("\r\n") + 2).starts_with("bob,agrees,other-case extra-files,agrees,")) << csv;
    const std::string json = GradebookJson(grade);
    EXPECT_NE(json.find("\"detail\": \"TINTRAX.OUT\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"detail\": \"Koncni.out\""), std::string::npos) << json;
}

// A folder named to steer a terminal cannot do it through "--csv -" or
// "--json -": the escape and the bell, a C1 control, a bidirectional
// override and a byte-order mark are all spelled out.
TEST(Gradebook, WhatATerminalWouldObeyIsSpelledOutInBoth)
{
    const ClassGrade grade = OneFolder("e\x1b]0;X\x07\xc2\x9b\xe2\x80\xae\xef\xbb\xbf");
    const std::string csv = GradebookCsv(grade);
    const std::string record = csv.substr(csv.find("\r\n") + 2);
    EXPECT_TRUE(record.starts_with("e\\x1b]0;X\\x07\\u009b\\u202e\\ufeff,agrees,")) << record;
    EXPECT_NE(GradebookJson(grade).find("{\"folder\": \"e\\u001b]0;X\\u0007\\\\u009b\\\\u202e\\\\ufeff\", "),
        std::string::npos)
        << GradebookJson(grade);
}

}  // namespace
