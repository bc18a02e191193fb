// The program ended by the user while it writes its files: by each of the
// four signals that end a process from a terminal or a service manager,
// and by SIGKILL. No temporary may outlive the run (a killed run's may
// stand only until the next write of the same file), and every file must
// be its older content whole or the new one whole.
#include "tests/e2e/ReferenceRunTest.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RenderOutputFiles.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const QStringList kFullHdScene{"--render", "--vertices", "960,0,0,0,1079,0,1919,1079,0", "--light", "960,540,400",
    "--size", "1920x1080"};

std::string OlderContent(const std::string& file)
{
    return "older content of " + file;
}

// True when process `pid` has a file of `directory` open: it is writing
// one of its files there.
bool IsWritingIn(qint64 pid, const fs::path& directory)
{
    std::error_code error;
    const std::string inside = directory.string() + "/";
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with(inside))
            return true;
    }
    return false;
}

// Starts the full-HD render and sends `signalNumber` once it is writing a
// file; false when the run ended before it was seen writing.
bool EndWhileWriting(const fs::path& directory, int signalNumber)
{
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(directory.string()));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // SIGQUIT would leave a core file in the directory.
    process.setChildProcessModifier([] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
    });
    process.start(TINTRAX_EXECUTABLE, kFullHdScene);
    if (!process.waitForStarted())
        return false;
    const qint64 pid = process.processId();
    bool caught = false;
    while (!caught && process.state() == QProcess::Running && !process.waitForFinished(0)) {
        caught = IsWritingIn(pid, directory);
        if (caught)
            kill(static_cast<pid_t>(pid), signalNumber);
    }
    process.waitForFinished(60'000);
    return caught && process.exitStatus() == QProcess::CrashExit;
}

class EndedRuns : public ReferenceRunTest {
protected:
    void SetUp() override
    {
        ReferenceRunTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeReference(kFullHdScene));
        for (const char* file : kRenderOutputFiles)
            std::ofstream(m_work / file) << OlderContent(file);
    }

    // Every file is its older content or the reference's, whole, and
    // nothing else is there.
    void ExpectOnlyWholeFiles(const std::string& when) const
    {
        EXPECT_EQ(Names(), kOutputNames) << "a temporary was left " << when;
        for (const char* file : kRenderOutputFiles) {
            const std::string content = ReadFileText(m_work / file);
            EXPECT_TRUE(content == OlderContent(file) || content == ReadFileText(m_reference / file))
                << file << " is torn " << when;
        }
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_work))
            names.insert(entry.path().filename().string());
        return names;
    }

    const std::set<std::string> kOutputNames{std::begin(kRenderOutputFiles), std::end(kRenderOutputFiles)};
};

class EndingSignals : public EndedRuns, public testing::WithParamInterface<int> {
};

TEST_P(EndingSignals, AnEndedRunLeavesNoTemporary)
{
    constexpr int kRuns = 5;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(EndWhileWriting(m_work, GetParam())) << "the run was not seen writing";
        ExpectOnlyWholeFiles("by the ended run");
    }
}

INSTANTIATE_TEST_SUITE_P(EachSignal, EndingSignals, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
    [](const testing::TestParamInfo<int>& signalInfo) { return std::string(sigabbrev_np(signalInfo.param)); });

TEST_F(EndedRuns, WhatAKilledRunLeftDoesNotOutliveTheNextWrite)
{
    constexpr int kRuns = 10;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(EndWhileWriting(m_work, SIGKILL)) << "the run was not seen writing";
        for (const char* file : kRenderOutputFiles) {
            const std::string content = ReadFileText(m_work / file);
            EXPECT_TRUE(content == OlderContent(file) || content == ReadFileText(m_reference / file))
                << file << " is torn";
        }
    }

    ASSERT_EQ(RunProgram(kFullHdScene, m_work).status, 0);

    EXPECT_EQ(Names(), kOutputNames) << "a killed run's temporary outlived the next write";
}

}  // namespace
