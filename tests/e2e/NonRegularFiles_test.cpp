// A device, a FIFO or a socket in the place of one of the render's files:
// each is refused as not a regular file and left as it is, and the rest of
// the run writes its files. The device cases need root to make a device
// node, except the one every system has: /dev/null given as the picture.
#include "tests/e2e/PermissionUser.h"
#include "tests/e2e/ReferenceRunTest.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RenderOutputFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kWriteFailed = 1;

struct SpecialFile {
    const char* what;
    std::function<bool(const fs::path&)> make;  // false: it cannot be made here
};

bool MakeSocket(const fs::path& path)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, path.c_str());
    const bool bound = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return bound;
}

const SpecialFile kNonRegularFiles[] = {
    {"a FIFO", [](const fs::path& path) { return mkfifo(path.c_str(), 0666) == 0; }},
    {"a socket", MakeSocket},
    // The null device's numbers: writing to it would lose nothing, but
    // replacing it would.
    {"a character device",
        [](const fs::path& path) { return geteuid() == 0 && mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
};

class NonRegularFiles : public ReferenceRunTest {
protected:
    void SetUp() override
    {
        ReferenceRunTest::SetUp();
        MakeReference({"--render"});
    }
};

TEST_F(NonRegularFiles, EachIsRefusedAndLeftAndTheRestIsWritten)
{
    for (const SpecialFile& special : kNonRegularFiles) {
        for (const char* file : kRenderOutputFiles) {
            SCOPED_TRACE(std::string(special.what) + " in the place of " + file);
            fs::remove_all(m_work);
            fs::create_directory(m_work);
            if (!special.make(m_work / file)) {
                std::cout << special.what << " cannot be made here; its cases are left out\n";
                break;
            }
            DirectorySnapshot expected = SnapshotOf(m_work);
            for (const char* other : kRenderOutputFiles)
                if (other != file)
                    expected[other] = FileEntry(ReadFileText(m_reference / other));

            const ProgramRun run = RunProgram({"--render"}, m_work);

            EXPECT_EQ(run.status, kWriteFailed) << run.err.toStdString();
            const QString told = "Could not write \"" + QString(file) + "\": is not a regular file. "
                                 "The previous file is unchanged.";
            EXPECT_TRUE(run.err.contains(told)) << run.err.toStdString();
            EXPECT_EQ(SnapshotOf(m_work), expected);
        }
    }
}

TEST_F(NonRegularFiles, TheNullDeviceAsThePictureIsRefused)
{
    // Root could replace the device node; any other user cannot, and is
    // told why the picture was not written.
    const std::optional<unsigned> user = UserBoundByPermissions();
    if (user.has_value()) {
        fs::permissions(TestDirectory(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (const auto why = HandToUserBoundByPermissions(m_work))
            GTEST_SKIP() << why->toStdString();
    }
    struct stat before {};
    ASSERT_EQ(stat("/dev/null", &before), 0);

    const ProgramRun run = RunProgram({"--render", "--png", "/dev/null"}, m_work, user);

    EXPECT_EQ(run.status, kWriteFailed) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Could not write \"/dev/null\": is not a regular file.")) << run.err.toStdString();
    struct stat after {};
    ASSERT_EQ(stat("/dev/null", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
