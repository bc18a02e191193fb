// The sanitizer build is only worth its time if it stops at the first fault
// it sees. Each fault here runs in a child process, which must end with the
// sanitizer's report: a build that lost its flags, or one that reports and
// carries on, fails these tests instead of passing everything silently.
// Only the sanitizer build compiles them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Each fault reads its operand from a volatile and writes its result to
// one, so the compiler can neither see the fault coming nor leave it out.
void ConvertTooLargeReal()
{
    volatile double huge = 1e300;
    volatile int converted = static_cast<int>(huge);
    (void)converted;
}

void OverflowSignedSum()
{
    volatile int largest = INT_MAX;
    volatile int sum = largest + 1;
    (void)sum;
}

void WritePastTheEnd()
{
    std::vector<int> table(4);
    volatile std::size_t end = table.size();
    table.data()[end] = 1;
}

[[gnu::noinline]] void LoseMemory()
{
    for (int i = 0; i < 16; ++i) {
        volatile char* lost = new char[256];
        lost[0] = 0;
    }
}

class SanitizerGuard : public testing::Test {
protected:
    void SetUp() override
    {
        // The children run the test program afresh, not a copy of this
        // process with Qt's threads in it.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(SanitizerGuard, StopsAtUndefinedBehaviour)
{
    EXPECT_DEATH(ConvertTooLargeReal(), "is outside the range of representable values of type 'int'");
    EXPECT_DEATH(OverflowSignedSum(), "signed integer overflow");
}

TEST_F(SanitizerGuard, StopsAtAnOutOfBoundsWrite)
{
    EXPECT_DEATH(WritePastTheEnd(), "heap-buffer-overflow");
}

TEST_F(SanitizerGuard, ReportsLeakedMemoryAtExit)
{
    EXPECT_DEATH(
        {
            LoseMemory();
            std::exit(0);
        },
        "detected memory leaks");
}

}  // namespace
