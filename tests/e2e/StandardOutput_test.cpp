// What the render mode does with standard output: the picture goes there
// when its name is "-" (and the summary then goes to standard error), and
// a standard output that takes nothing (/dev/full) is told and fails the
// run, with the work itself done.
#include "core/files/StageFileNames.h"
#include "tests/e2e/ReferenceRunTest.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace core;

namespace fs = std::filesystem;

namespace {

constexpr int kWriteFailed = 1;

class StandardOutput : public ReferenceRunTest {
protected:
    void SetUp() override
    {
        ReferenceRunTest::SetUp();
        MakeReference({"--render"});
    }

    void ExpectTheStageFilesWritten() const
    {
        for (const char* file : kStageFileNames)
            EXPECT_EQ(ReadFileText(m_work / file), ReadFileText(m_reference / file)) << file;
    }
};

TEST_F(StandardOutput, APictureNamedDashGoesThereAndTheSummaryToStandardError)
{
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(m_work.string()));
    process.start(TINTRAX_EXECUTABLE, {"--render", "--png", "-"});
    ASSERT_TRUE(process.waitForFinished(60'000));

    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().toStdString() == ReadFileText(m_reference / "tintrax.png"))
        << "standard output is not the picture";
    QString expectedSummary = m_referenceRun.out;
    expectedSummary.replace("tintrax.png", "standard output");
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), expectedSummary);
    ExpectTheStageFilesWritten();
    EXPECT_EQ(SnapshotOf(m_work).size(), std::size(kStageFileNames)) << "a file named \"-\" or a picture was written";
}

// Into an output folder, the summary names the stage files by their full
// paths, and the picture still as standard output.
TEST_F(StandardOutput, APictureNamedDashIsNotTakenForAFileOfTheOutputFolder)
{
    const ProgramRun run = RunProgramUnder({{}, {}, "/dev/null"}, {"--render", "--output-dir", "out", "--png", "-"}, m_work);

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString koncni = QString::fromStdString((fs::canonical(m_work) / "out" / "koncni.out").string());
    EXPECT_TRUE(run.err.contains(koncni + ", standard output\n")) << run.err.toStdString();
}

TEST_F(StandardOutput, AFullStandardOutputIsToldAndFailsTheRun)
{
    const QString reference = QString::fromStdString(m_reference.string());
    for (const QStringList& arguments : {QStringList{"--render"}, QStringList{"--render", "--help"},
             QStringList{"--render", "--png", "-"}, QStringList{"--help"}, QStringList{"--version"},
             QStringList{"--compare", reference}, QStringList{"--compare", reference, "--csv", "-"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = RunProgramUnder({{}, {}, "/dev/full"}, arguments, m_work);

        EXPECT_EQ(run.status, kWriteFailed) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("standard output: No space left on device.")) << run.err.toStdString();
    }
    ExpectTheStageFilesWritten();
    EXPECT_EQ(ReadFileText(m_work / "tintrax.png"), ReadFileText(m_reference / "tintrax.png"));
}

}  // namespace
