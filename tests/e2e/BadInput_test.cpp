// Every kind of bad value, by both ways a value enters the program: typed
// into the input dialog of the running application, and given to the
// render mode on its command line. Both read numbers by one rule, so one
// table serves both; each case must bring its message and leave the
// record, the scene, the picture and the files as they were.
#include "core/stages/PenRamp.h"
#include "tests/e2e/SceneState.h"
#include "tests/e2e/WholeApplication.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include "res/resource.h"
#include "tests/support/RenderOutputFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const char kNotANumber[] = "Please enter a number.";
const char kNotAPercentage[] = "Please enter a number between 0 and 100.";
const char kNothingTraced[] = "Nothing was traced and no file was written.";

// Where a case's text goes: vertex 2's row, or the green percentage. The
// other values are the built-in ones.
enum class Place { Row, Colour };

// What becomes of the value: the dialog refuses it as text or as a
// percentage, or accepts it and "Prikazi trikotnik" refuses the triangle.
enum class Verdict { NotANumber, NotAPercentage, TooMuchWork };

struct BadValue {
    const char* what;
    Place place;
    std::string text;  // UTF-8
    Verdict verdict;
    const char* renderSays;  // part of the render mode's message
    // The command line reads a number whole, where the dialog reads only
    // the first 31 characters: where that changes the verdict, what the
    // render mode says instead (a value it refuses as not a number).
    const char* wholeNumberSays = nullptr;
};

const std::string kLongLetters(5000, 'x');
// Only the first 31 characters of an entry count, so the dialog reads this
// as 1e30; the command line reads it whole, as 1e4999, which is too large.
std::string LongDigits()
{
    std::string digits(5000, '0');
    digits.front() = '1';
    return digits;
}
const std::string kLongDigits = LongDigits();

const BadValue kBadValues[] = {
    {"empty", Place::Row, "", Verdict::NotANumber, "--vertices: \"\" in"},
    {"blanks only", Place::Row, "   ", Verdict::NotANumber, "--vertices: \"   \" in"},
    {"letters", Place::Row, "abc", Verdict::NotANumber, "--vertices: \"abc\" in"},
    {"trailing garbage", Place::Row, "250px", Verdict::NotANumber, "\"250px\" in"},
    {"two numbers", Place::Row, "250 1", Verdict::NotANumber, "\"250 1\" in"},
    {"overflow", Place::Row, "1e400", Verdict::NotANumber, "\"1e400\" in"},
    {"negative overflow", Place::Row, "-1e999", Verdict::NotANumber, "\"-1e999\" in"},
    {"inf", Place::Row, "inf", Verdict::NotANumber, "\"inf\" in"},
    {"negative infinity", Place::Row, "-Infinity", Verdict::NotANumber, "\"-Infinity\" in"},
    {"nan", Place::Row, "nan", Verdict::NotANumber, "\"nan\" in"},
    {"nan with a payload", Place::Colour, "NAN(1)", Verdict::NotANumber, "--colour: \"NAN(1)\" in"},
    {"hex prefix alone", Place::Row, "0x", Verdict::NotANumber, "\"0x\" in"},
    {"hex above the colour range", Place::Colour, "0x65", Verdict::NotAPercentage, "between 0 and 100, not 101"},
    {"comma decimal in a row", Place::Row, "250,5", Verdict::NotANumber, "--vertices needs 9 numbers"},
    {"comma decimal in a colour", Place::Colour, "50,5", Verdict::NotANumber, "--colour needs 3 numbers"},
    {"very long letters", Place::Row, kLongLetters, Verdict::NotANumber, "is not a finite number"},
    {"very long digits", Place::Row, kLongDigits, Verdict::TooMuchWork, "Vertex 2 lies on row 1e+30",
        "(5026 bytes) is not a finite number"},
    {"Arabic-Indic digits", Place::Row, "\xD9\xA2\xD9\xA5\xD9\xA0", Verdict::NotANumber, "is not a finite number"},
    {"full-width digits", Place::Colour, "\xEF\xBC\x95\xEF\xBC\x90", Verdict::NotANumber, "is not a finite number"},
    {"colour below 0", Place::Colour, "-1", Verdict::NotAPercentage, "between 0 and 100, not -1"},
    {"colour just below 0", Place::Colour, "-1e-300", Verdict::NotAPercentage, "not -1e-300"},
    {"colour above 100", Place::Colour, "100.5", Verdict::NotAPercentage, "between 0 and 100, not 100.5"},
    {"colour far above 100", Place::Colour, "1e3", Verdict::NotAPercentage, "not 1000"},
    {"negative zero", Place::Row, "-0", Verdict::NotANumber, "\"-0\" in"},
    {"negative zero as a colour", Place::Colour, "-0.0", Verdict::NotANumber, "\"-0.0\" in"},
    {"too many outline points", Place::Row, "1e6", Verdict::TooMuchWork,
        "The triangle needs 1999803 outline points; the limit is 100000."},
    {"row beyond 2^53", Place::Row, "1e16", Verdict::TooMuchWork, "Vertex 2 lies on row 1e+16"},
};

// Appended piece by piece for GCC 12 (see tintrax_warnings in CMakeLists.txt).
std::string Describe(const BadValue& value)
{
    std::string description = value.what;
    description += ": \"";
    description += value.text.substr(0, 40);
    description += '"';
    return description;
}

unsigned ControlOf(Place place)
{
    return place == Place::Row ? IDC_Y2 : IDC_GREEN;
}

const char* DialogMessage(Verdict verdict)
{
    return verdict == Verdict::NotANumber ? kNotANumber : kNotAPercentage;
}

// The render mode's options with the case's text in its place.
QStringList RenderArguments(const BadValue& value)
{
    const QString text = QString::fromStdString(value.text);
    if (value.place == Place::Row)
        return {"--render", "--vertices", "300,100,0,150," + text + ",0,450,250,0"};
    return {"--render", "--colour", "100," + text + ",100"};
}

// The values confirmed before the bad ones: not the built-in ones, so
// that a command which fell back on those would show.
const Entries kEarlierEntries{{IDC_X1, "310"}, {IDC_LY, "260"}, {IDC_RED, "80"}};

class BadInputInTheDialog : public testing::Test {
protected:
    // Confirms the earlier values and runs both drawing commands, so that
    // there are a record, a scene, a picture and files to keep.
    void SetUp() override
    {
        ConfirmEarlierValues();
        m_app.Send(ID_PRIKAZI_TRIKOTNIK);
        m_app.Send(ID_SENCENJE);
        m_scene = CurrentSceneState();
        m_picture = m_app.Picture().copy();
        m_files = SnapshotOf(TestDirectory());
        ASSERT_EQ(m_files.count("koncni.out"), 1u);
    }

    void ConfirmEarlierValues()
    {
        ASSERT_TRUE(m_app.EnterValues(kEarlierEntries).confirmed);
    }

    void ExpectNothingChanged()
    {
        EXPECT_TRUE(CurrentSceneState() == m_scene) << "the record or the scene changed";
        EXPECT_TRUE(m_app.Picture() == m_picture) << "the picture changed";
        EXPECT_TRUE(SnapshotOf(TestDirectory()) == m_files) << "a file was written";
    }

    WholeApplication m_app;
    SceneState m_scene;
    QImage m_picture;
    DirectorySnapshot m_files;
};

TEST_F(BadInputInTheDialog, EachValueIsRefusedWithItsMessageAndChangesNothing)
{
    for (const BadValue& value : kBadValues) {
        SCOPED_TRACE(Describe(value));
        const InputOutcome input = m_app.EnterValues({{ControlOf(value.place), QString::fromStdString(value.text)}});
        if (value.verdict == Verdict::TooMuchWork) {
            // The dialog has no limits of its own on vertices; the drawing
            // command refuses the triangle before it touches anything.
            ASSERT_TRUE(input.confirmed);
            EXPECT_TRUE(input.messages.empty());
            ModalDriver boxes;
            m_app.Send(ID_PRIKAZI_TRIKOTNIK);
            ASSERT_EQ(boxes.Messages().size(), 1u);
            const ShownMessage& box = boxes.Messages().front();
            EXPECT_EQ(box.caption, "Tintrax");
            EXPECT_TRUE(box.text.contains(value.renderSays)) << box.text.toStdString();
            EXPECT_TRUE(box.text.endsWith(kNothingTraced)) << box.text.toStdString();
            EXPECT_TRUE(m_app.Picture() == m_picture) << "the picture changed";
            EXPECT_TRUE(SnapshotOf(TestDirectory()) == m_files) << "a file was written";
            ConfirmEarlierValues();
        } else {
            EXPECT_FALSE(input.confirmed);
            EXPECT_EQ(input.messages, (std::vector<ShownMessage>{{"Tintrax", DialogMessage(value.verdict)}}));
        }
        ExpectNothingChanged();
    }

    // The scene really is the earlier one: both commands give the same
    // files and the same picture again.
    m_app.Send(ID_PRIKAZI_TRIKOTNIK);
    m_app.Send(ID_SENCENJE);
    ExpectNothingChanged();
}

TEST_F(BadInputInTheDialog, TooManySpanEntriesLeavesThePictureAndTheSpanFile)
{
    // Few rows but enormously wide: the outline is small, its spans are not.
    ASSERT_TRUE(m_app
                    .EnterValues({{IDC_X1, "0"}, {IDC_Y1, "0"}, {IDC_X2, "-1e8"}, {IDC_Y2, "100"}, {IDC_X3, "1e8"},
                        {IDC_Y3, "100"}})
                    .confirmed);
    m_app.Send(ID_PRIKAZI_TRIKOTNIK);
    const QImage outline = m_app.Picture().copy();
    const std::string spanFile = m_files.at("koncni.out");

    ModalDriver boxes;
    m_app.Send(ID_SENCENJE);
    ASSERT_EQ(boxes.Messages().size(), 1u);
    const QString& text = boxes.Messages().front().text;
    EXPECT_TRUE(text.contains("span entries; the limit is 16777216.")) << text.toStdString();
    EXPECT_TRUE(text.contains("No span was built")) << text.toStdString();
    EXPECT_TRUE(m_app.Picture() == outline);
    EXPECT_EQ(SnapshotOf(TestDirectory()).at("koncni.out"), spanFile);
    for (int pen = 0; pen < kPenCount; ++pen)
        ASSERT_TRUE(m_app.View().Pen(pen).IsEmpty()) << "pen " << pen << " was left created";
}

// The render mode in a directory that holds every file it writes, each
// with older content of its own.
class BadInputOnTheCommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : kRenderOutputFiles)
            WriteText(TestDirectory() / file, "older content of " + std::string(file));
        m_before = SnapshotOf(TestDirectory());
    }

    DirectorySnapshot m_before;
};

TEST_F(BadInputOnTheCommandLine, EachValueEndsTheRunWithItsMessageAndWritesNothing)
{
    for (const BadValue& value : kBadValues) {
        SCOPED_TRACE(Describe(value));
        const ProgramRun run = RunProgram(RenderArguments(value), TestDirectory());
        const bool readWhole = value.wholeNumberSays != nullptr;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(readWhole ? value.wholeNumberSays : value.renderSays)))
            << run.err.toStdString();
        if (value.verdict == Verdict::TooMuchWork && !readWhole) {
            EXPECT_EQ(run.status, 3);
            EXPECT_TRUE(run.out.endsWith("Files written: none\n")) << run.out.toStdString();
        } else {
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.err.contains("tintrax --render --help")) << run.err.toStdString();
            EXPECT_EQ(run.out, "");
        }
        EXPECT_TRUE(SnapshotOf(TestDirectory()) == m_before) << "a file was written";
    }
}

TEST_F(BadInputOnTheCommandLine, TooManySpanEntriesKeepsTheSpanFileAndThePicture)
{
    const ProgramRun run = RunProgram({"--render", "--vertices", "0,0,0,-1e8,100,0,1e8,100,0"}, TestDirectory());
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("span entries; the limit is 16777216.")) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Files written: Tintrax.out, int1.out, test.out\n")) << run.out.toStdString();
    const DirectorySnapshot after = SnapshotOf(TestDirectory());
    EXPECT_EQ(after.at("koncni.out"), m_before.at("koncni.out"));
    EXPECT_EQ(after.at("tintrax.png"), m_before.at("tintrax.png"));
    EXPECT_NE(after.at("test.out"), m_before.at("test.out"));
    EXPECT_EQ(after.size(), m_before.size()) << "a temporary was left behind";
}

}  // namespace
