#include "core/Result.h"
#include "core/files/FileError.h"
#include "core/text/RealText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// A reader that fails on an empty text, and one that reads through it and
// hands its failure up unchanged as a result of another value type.
Result<int> LengthOf(const std::string& text)
{
    if (text.empty())
        return Fail("the text is empty");
    return static_cast<int>(text.size());
}

Result<std::vector<int>> LengthsOf(const std::vector<std::string>& texts)
{
    std::vector<int> lengths;
    for (const std::string& text : texts) {
        const Result<int> length = LengthOf(text);
        if (length.Failed())
            return length.Passed();
        lengths.push_back(*length);
    }
    return lengths;
}

struct PassCase {
    const char* name;
    std::vector<std::string> texts;
    bool ok;
    std::vector<int> lengths;
};

// A failure deep down reaches the top with its reason, through a caller
// whose value is of another type; without one the value arrives whole.
TEST(Result, AFailureIsHandedUpWithItsReasonAndAValueArrivesWhole)
{
    const PassCase cases[] = {
        {"all read", {"ab", "c"}, true, {2, 1}},
        {"nothing to read", {}, true, {}},
        {"the second fails", {"ab", "", "c"}, false, {}},
    };
    for (const PassCase& c : cases) {
        const Result<std::vector<int>> lengths = LengthsOf(c.texts);
        ASSERT_EQ(lengths.Ok(), c.ok) << c.name;
        EXPECT_NE(lengths.Ok(), lengths.Failed()) << c.name;
        if (c.ok)
            EXPECT_EQ(*lengths, c.lengths) << c.name;
        else
            EXPECT_EQ(lengths.Why(), "the text is empty") << c.name;
    }
}

// A result without a value is done unless it failed, and a reason of any
// type (a file error the view names the file by, an exit status) is kept
// as it was given.
TEST(Result, DoneOrFailedWithAReasonOfAnyType)
{
    EXPECT_TRUE(Done().Ok());
    const Result<void, FileError> unwritten = Fail(FileError{"koncni.out", "No space left on device"});
    ASSERT_TRUE(unwritten.Failed());
    EXPECT_EQ(unwritten.Why().fileName, "koncni.out");
    EXPECT_EQ(unwritten.Why().reason, "No space left on device");
    const Result<std::string, int> status = Fail(2);
    ASSERT_TRUE(status.Failed());
    EXPECT_EQ(status.Why(), 2);
    const Result<std::string, int> named = std::string("x");
    ASSERT_TRUE(named.Ok());
    EXPECT_EQ(*named, "x");
}

// The number reader, the first room to speak in results: a refusal says
// what is wrong, a number read is the number.
TEST(Result, TheNumberReaderAnswersInAResult)
{
    const Result<double> read = ReadReal(" 12.5 ");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(*read, 12.5);
    const Result<double> refused = ReadReal("12x");
    ASSERT_TRUE(refused.Failed());
    EXPECT_NE(refused.Why().find("\"x\" follows"), std::string::npos) << refused.Why();
}

}  // namespace
