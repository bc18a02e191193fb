// A huge or unprintable value on the command line or as a file name: the
// message shows the start of it, escaped, and says how long it was, rather
// than repeating it whole to the terminal.
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Near the longest single argument the system passes (128 KiB).
const QString kHugeValue = QString("\x1b[31m") + QString(131000, 'a');

TEST(LongValues, AreShownShortenedAndEscapedWithTheirLength)
{
    const QStringList cases[] = {
        {"--render", "--vertices", kHugeValue},
        {"--render", "--size=" + kHugeValue},
        {"--render", "--" + kHugeValue},
        {"--render", "--png", "missing/" + kHugeValue},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.mid(0, 2).join(' ').left(20).toStdString());
        const ProgramRun run = RunProgram(arguments, TestDirectory());

        EXPECT_NE(run.status, 0);
        EXPECT_LT(run.err.size(), 400) << run.err.left(400).toStdString();
        EXPECT_FALSE(run.err.contains(QChar(0x1b))) << "a raw control character reached the terminal";
        EXPECT_TRUE(run.err.contains("\\x1b[31maaa")) << run.err.left(400).toStdString();
        EXPECT_TRUE(run.err.contains(" bytes)")) << run.err.left(400).toStdString();
    }
}

}  // namespace
