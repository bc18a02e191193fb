// A small file read whole within its bound: what fits is read, what does
// not is refused with the caller's sentence, however its size was known.
#include "core/files/SmallFile.h"

#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace core;

namespace {

constexpr const char* kTooLarge = "too large for the test";

void WriteText(const char* path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ReadSmallFile, ReadsWhatFitsAndRefusesTheRest)
{
    TemporaryWorkingDirectory directory;
    WriteText("eight", "12345678");
    WriteText("nine", "123456789");
    WriteText("empty", "");
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("eight", "link");
    const struct {
        const char* what;
        const char* path;
        LinkRule links;
        bool read;
        std::string textOrReason;
    } cases[] = {
        {"exactly the bound", "eight", LinkRule::Follow, true, "12345678"},
        {"an empty file", "empty", LinkRule::Follow, true, ""},
        {"a byte over the bound", "nine", LinkRule::Follow, false, kTooLarge},
        {"a missing file", "absent", LinkRule::Follow, false, "No such file or directory"},
        {"a folder", "folder", LinkRule::Follow, false, "not a plain file"},
        {"a link followed", "link", LinkRule::Follow, true, "12345678"},
        {"a link refused", "link", LinkRule::Refuse, false, "a symbolic link, not the file itself"},
    };
    for (const auto& c : cases) {
        const Result<std::string> text = ReadSmallFile(c.path, 8, kTooLarge, c.links);
        ASSERT_EQ(text.Ok(), c.read) << c.what;
        EXPECT_EQ(text.Ok() ? *text : text.Why(), c.textOrReason) << c.what;
    }
}

// A file of the kernel's says it holds nothing and holds more: the bound
// is kept while reading, not only by the size the file gives.
TEST(ReadSmallFile, KeepsTheBoundWhenTheSizeSaysLess)
{
    const Result<std::string> text = ReadSmallFile("/proc/self/status", 16, kTooLarge);
    ASSERT_TRUE(text.Failed());
    EXPECT_EQ(text.Why(), kTooLarge);
}

}  // namespace
