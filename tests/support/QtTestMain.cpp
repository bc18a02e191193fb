// The main of every test executable that needs Qt: one QApplication for the
// whole run, and each test in a fresh temporary working directory, since
// the program writes its stage files into the current directory.
#include "res/TintraxResources.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TemporaryWorkingDirectory>& CurrentTestDirectory()
{
    static std::unique_ptr<TemporaryWorkingDirectory> directory;
    return directory;
}

class TemporaryDirectoryPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        CurrentTestDirectory() = std::make_unique<TemporaryWorkingDirectory>();
    }

    void OnTestEnd(const testing::TestInfo&) override { CurrentTestDirectory().reset(); }
};

}  // namespace

std::filesystem::path TestDirectory()
{
    return CurrentTestDirectory() != nullptr ? CurrentTestDirectory()->Path() : std::filesystem::path();
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests at build time without the offscreen platform;
    // listing needs no application, and making one there would abort.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    // Tests that build windows and dialogs without the program's
    // application object still read the program's resources.
    AfxSetResources(TintraxResources());
    testing::UnitTest::GetInstance()->listeners().Append(new TemporaryDirectoryPerTest);
    return RUN_ALL_TESTS();
}
