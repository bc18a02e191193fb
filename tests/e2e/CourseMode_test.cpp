// The course's command line, run as the program: scene files read and
// written, the render mode's output folder, and --compare with its exit
// statuses, its one-line summary and its promise to write nothing.
#include "core/files/StageFileNames.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace core;

namespace fs = std::filesystem;

namespace {

// Runs the program with whole command lines in TestDirectory() and judges it from outside, by its
// exit status, its two output streams and the files it leaves. The scene text below goes into
// exercise.scene; it mixes a comment, a blank line, uneven spacing and a trailing comment, and its
// light is not the built-in one. CompareTest renders that scene into the folder alice, which the
// comparison tests then read, damage or aim an output at. Where nothing may be written, a snapshot
// taken after the test's own files are made is held against one taken after the run.
const char kScene[] = "# An exercise\n"
                      "vertex1 300 100 0\n"
                      "vertex2 200 250 0\n"
                      "vertex3 400 250 50   # raised\n"
                      "\n"
                      "light   100 300 200\n"
                      "colour  100 100 100\n";

// Relative names in the arguments are meant from TestDirectory(): a test writes TestDirectory() /
// "scene.txt" and passes plain "scene.txt".
ProgramRun RunHere(const QStringList& arguments)
{
    return RunProgram(arguments, TestDirectory());
}

std::string LastLine(const QString& text)
{
    const std::string all = text.toStdString();
    // The search starts at the last character but one, so the newline that ends the text is not
    // the one found. For "a\nb\n", 4 characters long, it starts at 2, finds the newline at 1 and
    // returns "b\n". In a text of a single line nothing is found, and npos + 1 wraps to 0, which
    // returns the whole text.
    return all.substr(all.rfind('\n', all.size() - 2) + 1);
}

struct WrongScene {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    const char* message;  // what follows "scene.txt:"
};

// Each message opens with the line to be told, counted from 1 with comments and blank lines
// included: in TooFewNumbers the light stands below a comment and is told at 2, in GivenTwice the
// second vertex1 stands below a blank line and is told at 3. A missing key has no line of its own,
// so the last line is told, 4 in KeyMissing.
const WrongScene kWrongScenes[] = {
    {"UnknownKey", "vertex1 300 100 0\nvertex4 1 2 3\n",
        "2: unknown key \"vertex4\"; the keys are vertex1, vertex2, vertex3, light and colour."},
    {"TooFewNumbers", "# light\nlight 1 2\n", "2: light needs 3 numbers, not 2."},
    {"TooManyNumbers", "colour 1 2 3 4\n", "1: colour needs 3 numbers, not 4."},
    {"NotANumber", "vertex2 150 abc 0\n", "1: vertex2: \"abc\" is not a finite number."},
    {"CommaDecimalPoint", "vertex1 300,5 100 0\n",
        "1: vertex1: \"300,5\" is not a finite number. Only \"300\" of it is a number, and \",5\" follows."},
    {"NotFinite", "light 1e400 0 0\n", "1: light: \"1e400\" is not a finite number."},
    {"GivenTwice", "vertex1 1 2 3\n\nvertex1 1 2 3\n", "3: vertex1 is given a second time; the first is on line 1."},
    {"PercentageBeyond100", "colour 100 120 100\n",
        "1: colour: each percentage must lie between 0 and 100, not \"120\"."},
    // A scene file comes from someone else: its bytes are shown escaped,
    // never sent to the terminal as they are.
    {"ControlBytes", "vertex1 300 100 0\n\x1b[2Jkey 1 2 3\n",
        "2: unknown key \"\\x1b[2Jkey\"; the keys are vertex1, vertex2, vertex3, light and colour."},
    {"KeyMissing", "vertex1 300 100 0\nvertex2 150 250 0\nvertex3 450 250 0\nlight 130 270 75\n",
        "4: the scene has no colour line; a scene file needs one line for each of vertex1, vertex2, vertex3, light "
        "and colour."},
    {"Empty", "",
        "1: the scene has no vertex1 line; a scene file needs one line for each of vertex1, vertex2, vertex3, light "
        "and colour."},
};

class WrongSceneFiles : public testing::TestWithParam<WrongScene> {};

// The render mode, the comparison and the window all read the file first,
// and refuse it before anything is made or written.
TEST_P(WrongSceneFiles, AreToldByFileAndLineAndNothingIsWritten)
{
    WriteText(TestDirectory() / "scene.txt", GetParam().text);
    // Taken once scene.txt is there, so that the file itself belongs to the expected state and
    // only what the program adds or changes shows.
    const DirectorySnapshot before = SnapshotOf(TestDirectory());
    // The last form is the window's. Its status 2 shows that the scene is read before a display is
    // looked for, since a missing display ends the run with status 1.
    const QStringList forms[] = {
        {"--render", "--scene", "scene.txt"}, {"--compare", ".", "--scene", "scene.txt"}, {"--scene", "scene.txt"}};
    for (const QStringList& arguments : forms) {
        const ProgramRun run = RunHere(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        // Compared whole, so a second message or the program's name in front would fail: for
        // TooFewNumbers the entire stream is "scene.txt:2: light needs 3 numbers, not 2." and a
        // newline.
        EXPECT_EQ(run.err.toStdString(), std::string("scene.txt:") + GetParam().message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(SnapshotOf(TestDirectory()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, WrongSceneFiles, testing::ValuesIn(kWrongScenes),
    [](const testing::TestParamInfo<WrongScene>& each) { return std::string(each.param.name); });

TEST(SceneFiles, OneThatCannotBeReadIsToldWithoutALine)
{
    // Something is there under this name but cannot be read as lines, which has to be told
    // differently from a name that does not exist. Both messages start with the program's name, as
    // there is no line to point at.
    fs::create_directory(TestDirectory() / "folder.scene");
    const ProgramRun missing = RunHere({"--render", "--scene", "none.scene"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "tintrax: none.scene: cannot be read: No such file or directory.\n");
    const ProgramRun folder = RunHere({"--render", "--scene", "folder.scene"});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "tintrax: folder.scene: cannot be read: not a plain file.\n");
}

TEST(SceneFiles, AreWrittenWholeFromTheSceneOptionsAndReadBack)
{
    // The file exists beforehand, so the exact comparison below also fails if old text is kept in
    // front of the new scene or behind it.
    WriteText(TestDirectory() / "exercise.scene", "old text that is longer than nothing\n");
    // The nine numbers of --vertices are three points in order, so the last three, 400,250,50,
    // become vertex3. --light takes its value from the next argument and --colour after "=", which
    // covers both spellings.
    const ProgramRun write = RunHere({"--write-scene", "exercise.scene", "--vertices", "300,100,0,200,250,0,400,250,50",
        "--light", "100,300,200", "--colour=100,50,25.5"});
    ASSERT_EQ(write.status, 0) << write.err.toStdString();
    EXPECT_EQ(write.out, "");
    EXPECT_EQ(ReadFileText(TestDirectory() / "exercise.scene"),
        "# Tintrax scene: the triangle's three vertices (x y z, in client pixels),\n"
        "# the point light (x y z) and the colour of the brightest pen (red green\n"
        "# blue, in percent).\n"
        "vertex1 300 100 0\n"
        "vertex2 200 250 0\n"
        "vertex3 400 250 50\n"
        "light   100 300 200\n"
        "colour  100 50 25.5\n");

    // The file read back gives the scene the options gave.
    const ProgramRun render = RunHere({"--render", "--output-dir", "given", "--vertices", "300,100,0,200,250,0,400,250,50",
        "--light", "100,300,200", "--colour", "100,50,25.5"});
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    // Status 0 proves the vertices and the light survived the round trip. The colour is covered by
    // the text comparison above instead, because the stage files agree whatever the colour, as the
    // next test shows.
    const ProgramRun compare = RunHere({"--compare", "given", "--scene", "exercise.scene"});
    EXPECT_EQ(compare.status, 0) << compare.out.toStdString();
}

// An option overrides its part of the scene file wherever it stands.
TEST(SceneFiles, SceneOptionsOverrideTheirPartOfTheFile)
{
    WriteText(TestDirectory() / "exercise.scene", kScene);
    // Rendered without a scene file, so this folder holds the built-in light together with the
    // moved vertices.
    const ProgramRun render = RunHere({"--render", "--output-dir", "moved", "--vertices", "10,10,0,10,60,0,60,60,0"});
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    // The options stand before --scene here. The light they give is the file's own, 100 300 200,
    // while the folder was rendered with the built-in one, so the files must differ.
    const ProgramRun before = RunHere({"--vertices", "10,10,0,10,60,0,60,60,0", "--compare", "moved", "--light",
        "100,300,200", "--scene", "exercise.scene"});
    EXPECT_EQ(before.status, 4) << "the built-in light is not the file's";
    // The options stand after --scene here and give the folder's vertices and the built-in light,
    // so status 0 shows that both replaced the file's. The colour 1,2,3 does no harm, because
    // koncni.out lists intensities and not pens.
    const ProgramRun after = RunHere({"--compare", "moved", "--scene", "exercise.scene", "--vertices",
        "10,10,0,10,60,0,60,60,0", "--light", "130,270,75", "--colour", "1,2,3"});
    EXPECT_EQ(after.status, 0) << after.out.toStdString();
}

TEST(OutputFolder, IsMadeWithItsParentsAndTheSummaryNamesTheFilesInFull)
{
    WriteText(TestDirectory() / "exercise.scene", kScene);
    const ProgramRun run =
        RunHere({"--render", "--scene", "exercise.scene", "--output-dir", "course/week1/alice", "--outline-png", "o.png"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The summary names resolved paths, so the expected folder is resolved too; otherwise a
    // symbolic link on the way to the test directory would make the texts differ.
    const fs::path folder = fs::canonical(TestDirectory()) / "course" / "week1" / "alice";
    for (const char* file : kStageFileNames)
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
    EXPECT_TRUE(fs::is_regular_file(folder / "o.png"));
    EXPECT_TRUE(fs::is_regular_file(folder / "tintrax.png"));
    const std::string f = folder.string() + "/";
    // The outline picture stands between test.out and koncni.out, not beside the other picture at
    // the end, so the order of this list matters.
    EXPECT_EQ(LastLine(run.out), "Files written: " + f + "Tintrax.out, " + f + "int1.out, " + f + "test.out, " + f
            + "o.png, " + f + "koncni.out, " + f + "tintrax.png\n");
    // Proves that no file landed beside the output folder, as a picture named by the plain "o.png"
    // could. The iterator gives entries in no fixed order, hence the sort before comparing.
    std::vector<std::string> top;
    for (const auto& entry : fs::directory_iterator(TestDirectory()))
        top.push_back(entry.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"course", "exercise.scene"}));
}

TEST(OutputFolder, ThatCannotBeMadeWritesNothing)
{
    // A plain file stands where a parent folder would have to be, so making "taken/inside" must
    // fail. That is status 1, a failure of the work, and not the 2 of a wrong command line.
    WriteText(TestDirectory() / "taken", "a file\n");
    const DirectorySnapshot before = SnapshotOf(TestDirectory());
    const ProgramRun run = RunHere({"--render", "--output-dir", "taken/inside"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("tintrax: could not make \"taken/inside\" the output folder: ")) << run.err.toStdString();
    EXPECT_EQ(SnapshotOf(TestDirectory()), before);
}

class CompareTest : public testing::Test {
protected:
    // Runs before each test of the fixture, so every one starts from files that agree with
    // exercise.scene. The check is an EXPECT because a fatal assertion cannot be used in a
    // constructor.
    CompareTest()
    {
        WriteText(TestDirectory() / "exercise.scene", kScene);
        const ProgramRun render = RunHere({"--render", "--scene", "exercise.scene", "--output-dir", "alice"});
        EXPECT_EQ(render.status, 0) << render.err.toStdString();
    }
};

TEST_F(CompareTest, AgreeingFilesEndWithStatus0AndNothingIsWritten)
{
    const DirectorySnapshot before = SnapshotOf(TestDirectory());
    const ProgramRun run = RunHere({"--compare", "alice", "--scene", "exercise.scene"});
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(LastLine(run.out),
        "Summary: 4 of 4 stage files agree; Tintrax.out: agrees; int1.out: agrees; test.out: agrees; koncni.out: "
        "agrees\n");
    EXPECT_EQ(SnapshotOf(TestDirectory()), before);
}

TEST_F(CompareTest, OneWrongLineEndsWithStatus4AndIsShownWithWhatItMeans)
{
    const fs::path spans = TestDirectory() / "alice" / "koncni.out";
    std::string text = ReadFileText(spans);
    const std::size_t third = text.find('\n', text.find('\n') + 1) + 1;
    // Only the intensity is meant to be wrong. The odd blanks and tabs must not count as a
    // difference, which is why the report below speaks of the intensity alone.
    text.replace(third, text.find('\n', third) - third, " \t 3 \t 300 \t  101 \t 0.9   ");
    WriteText(spans, text);
    fs::remove(TestDirectory() / "alice" / "int1.out");
    const DirectorySnapshot before = SnapshotOf(TestDirectory());

    const ProgramRun run = RunHere({"--compare", "alice", "--scene", "exercise.scene"});
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.out.contains("int1.out: missing\n"));
    EXPECT_TRUE(run.out.contains("  alice/koncni.out:3: line 3 (span pixel 3 at x 300, y 101): intensity differs: ")) << run.out.toStdString();
    EXPECT_EQ(LastLine(run.out),
        "Summary: 2 of 4 stage files agree; Tintrax.out: agrees; int1.out: missing; test.out: agrees; koncni.out: 1 "
        "line differs\n");
    EXPECT_EQ(SnapshotOf(TestDirectory()), before);
}

// Nor into a folder inside a student's folder, however the path is written.
TEST_F(CompareTest, NothingIsWrittenIntoAFolderInsideAStudentsFolder)
{
    fs::create_directory(TestDirectory() / "alice" / "notes");
    const DirectorySnapshot before = SnapshotOf(TestDirectory());
    // The second path leaves the folder and comes back, so comparing the text of the paths would
    // not be enough; where they lead decides.
    for (const QString& path : {QString("alice/notes/grades.json"), QString("./alice/../alice/notes/grades.json")}) {
        const ProgramRun run = RunHere({"--compare", "alice", "--json", path});
        EXPECT_EQ(run.status, 2) << path.toStdString();
        EXPECT_TRUE(run.err.contains("a folder being graded")) << run.err.toStdString();
    }
    EXPECT_EQ(SnapshotOf(TestDirectory()), before);
}

struct StatusCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* errorHolds;
};

// The statuses told apart here are 2 for a command line that is refused, 3 for a scene that asks
// too much, here a triangle reaching down to y 1000000, and 4 for a comparison that ran and found
// differences, a missing folder included.
const StatusCase kStatusCases[] = {
    // A folder that is not there is a row of the report, not a wrong command line.
    {"NoSuchFolder", {"--compare", "bob", "--scene", "exercise.scene"}, 4, ""},
    {"MaxNotANumber", {"--compare", "alice", "--max", "five"}, 2, "--max needs a whole number from 0 to 100000"},
    {"BothGradebooksOnStandardOutput", {"--compare", "alice", "--csv", "-", "--json", "-"}, 2,
        "only one of --csv and --json can be \"-\""},
    {"AGradebookInAStudentsFolder", {"--compare", "alice", "--csv", "alice/grades.csv"}, 2,
        "a folder being graded; what --compare writes goes elsewhere."},
    {"ARenderOption", {"--compare", "alice", "--png", "x.png"}, 2, "--png has no use with --compare."},
    {"WithTheRenderMode", {"--render", "--compare", "alice"}, 2, "--render and --compare cannot be used together."},
    {"ToleranceWithoutCompare", {"--render", "--tolerance", "0.1"}, 2, "--tolerance has no use with --render."},
    {"NegativeTolerance", {"--compare", "alice", "--tolerance", "-1"}, 2,
        "--tolerance needs a finite number of at least 0, not \"-1\"."},
    {"BothCourseModes", {"--compare", "alice", "--write-scene", "x.scene"}, 2,
        "--compare and --write-scene cannot be used together."},
    {"TooMuchWork", {"--compare", "alice", "--vertices", "0,0,0,10,1000000,0,20,0,0"}, 3, ""},
};

// CompareTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base. The cases can therefore
// name the folder alice and exercise.scene.
class CompareStatuses : public CompareTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(CompareStatuses, AreThoseOfTheRenderMode)
{
    const DirectorySnapshot before = SnapshotOf(TestDirectory());
    const ProgramRun run = RunHere(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().errorHolds)) << run.err.toStdString();
    // Holds for every status in the table: neither a refused output such as x.scene nor part of a
    // gradebook may be left behind.
    EXPECT_EQ(SnapshotOf(TestDirectory()), before);
}

INSTANTIATE_TEST_SUITE_P(Statuses, CompareStatuses, testing::ValuesIn(kStatusCases),
    [](const testing::TestParamInfo<StatusCase>& each) { return std::string(each.param.name); });

}  // namespace
