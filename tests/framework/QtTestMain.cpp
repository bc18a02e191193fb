// The main of every test executable that needs Qt: one QApplication for the
// whole run, and each test in a fresh temporary working directory, since
// the program writes its stage files into the current directory.
#include "QtTestSupport.h"
#include "TintraxResources.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace {

std::filesystem::path& CurrentTestDirectory()
{
    static std::filesystem::path directory;
    return directory;
}

class TemporaryDirectoryPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "tintrax-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        CurrentTestDirectory() = pattern;
        std::filesystem::current_path(pattern);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(CurrentTestDirectory(), ignored);
        CurrentTestDirectory().clear();
    }

private:
    std::filesystem::path m_previous;
};

}  // namespace

std::filesystem::path TestDirectory()
{
    return CurrentTestDirectory();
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
