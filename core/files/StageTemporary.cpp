#include "core/files/StageTemporary.h"

#include "core/files/RetryingCalls.h"
#include "core/files/SignalCleanup.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// A temporary name is tried with this many counters before giving up; more
// than a few only happen when files of an earlier process with the same id
// are lying about.
constexpr int kTemporaryNameAttempts = 100;

std::string DirectoryPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseNamePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The directory to open for `path`'s directory part.
std::string OpenableDirectory(const std::string& directoryPart)
{
    return directoryPart.empty() ? std::string(".") : directoryPart;
}

// An unnamed file is given a name through its entry in /proc: linkat()
// with AT_EMPTY_PATH would need a privilege an ordinary user lacks.
std::string ProcPath(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `descriptor` is the file `name` names now.
bool IsNamedBy(int descriptor, const std::string& name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(name.c_str(), &named) == 0 && SameFile(opened, named);
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<pid>.<counter>", the end of a temporary's name after its prefix.
bool IsProcessAndCounter(std::string_view text)
{
    const std::size_t dot = text.find('.');
    return dot != std::string_view::npos && IsDigits(text.substr(0, dot)) && IsDigits(text.substr(dot + 1));
}

// Removes `path` when it is a regular file of this user that no live
// writer holds locked. A writer locks its file before anything can be
// written to it, so a file whose lock can be taken was left by a writer
// that is gone (or is one this user's writer has just made and not yet
// locked; that writer sees its name gone once it holds the lock, and
// takes another).
void RemoveIfAbandoned(const std::string& path)
{
    const OpenedForReading file = OpenPlainFileForReading(path, LinkRule::Refuse);
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return;
    if (file.status.st_uid == geteuid() && flock(file.descriptor, LOCK_EX | LOCK_NB) == 0
        && IsNamedBy(file.descriptor, path))
        unlink(path.c_str());
    close(file.descriptor);
}

// The longest name a directory entry may have on the file systems the
// program writes to (Linux's NAME_MAX).
constexpr std::size_t kLongestEntryName = 255;
// What a temporary's name adds to the target's: the leading and the two
// inner dots, a process id (at most ten digits) and a counter (fewer than
// kTemporaryNameAttempts, so at most three).
constexpr std::size_t kTemporaryNameAddition = 3 + 10 + 3;

// The target's name as the temporary's name holds it: whole, or its start
// when the whole would make the temporary's name longer than a directory
// entry may be. Cut at a fixed length, so that every writer of the target,
// whatever its process id, finds the others' leftovers.
std::string_view TargetNameInTemporary(std::string_view baseName)
{
    return baseName.substr(0, kLongestEntryName - kTemporaryNameAddition);
}

// Appended piece by piece for GCC 12 (see tintrax_warnings in CMakeLists.txt).
std::string TemporaryPrefix(const std::string& target)
{
    std::string prefix = ".";
    prefix += TargetNameInTemporary(BaseNamePart(target));
    prefix += '.';
    return prefix;
}

}  // namespace

std::string TemporaryName(const std::string& target, int counter)
{
    std::string name = DirectoryPart(target);
    name += TemporaryPrefix(target);
    name += std::to_string(getpid());
    name += '.';
    name += std::to_string(counter);
    return name;
}

void RemoveLeftoverTemporaries(const std::string& target)
{
    const std::string directoryPart = DirectoryPart(target);
    DIR* directory = opendir(OpenableDirectory(directoryPart).c_str());
    if (directory == nullptr)
        return;
    const std::string prefix = TemporaryPrefix(target);
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && IsProcessAndCounter(name.substr(prefix.size())))
            RemoveIfAbandoned(directoryPart + std::string(name));
    }
    closedir(directory);
}

StageTemporary::StageTemporary(std::string target)
    : m_target(std::move(target))
{
}

StageTemporary::~StageTemporary()
{
    Discard();
}

int StageTemporary::Create()
{
    PrepareSignalsForFileWrites();
    RemoveLeftoverTemporaries(m_target);
    if (CreateUnnamed() == 0)
        return 0;
    // Not every file system offers unnamed files; whatever the reason, the
    // named way tells the reason that matters (a directory that is not
    // writable fails both ways).
    return CreateNamed();
}

int StageTemporary::CreateUnnamed()
{
    if (access("/proc/self/fd", X_OK) != 0)
        return errno;
    // 0666 lets the umask decide, so the file ends up with the permissions
    // any new file of the user gets.
    const int descriptor =
        OpenRetrying(OpenableDirectory(DirectoryPart(m_target)).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return errno;
    // Locked before it can have a name, so that no clean-up ever takes it
    // for a leftover.
    if (const int error = LockWaiting(descriptor); error != 0) {
        close(descriptor);
        return error;
    }
    m_descriptor = descriptor;
    return 0;
}

int StageTemporary::CreateNamed()
{
    for (int counter = 0; counter < kTemporaryNameAttempts; ++counter) {
        std::string name = TemporaryName(m_target, counter);
        int descriptor = -1;
        {
            const EndingSignalsHeld held;
            descriptor = OpenRetrying(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (descriptor >= 0)
                Remember(std::move(name));
        }
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return errno;
        if (const int error = LockWaiting(descriptor); error != 0) {
            close(descriptor);
            Discard();
            return error;
        }
        if (IsNamedBy(descriptor, m_name)) {
            m_descriptor = descriptor;
            return 0;
        }
        // Another write of the target took the file for a leftover before
        // it was locked; the name is no longer this file's.
        close(descriptor);
        ForgetName();
    }
    return EEXIST;
}

int StageTemporary::MoveIntoPlace()
{
    // Closing reports what a file system tells only then (a network file
    // system's deferred write errors); a duplicate keeps the file open and
    // so its lock held until it is in place.
    const int kept = fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0);
    if (kept < 0)
        return errno;
    const int closed = close(m_descriptor);
    m_descriptor = kept;
    if (closed != 0)
        return errno;

    if (m_name.empty()) {
        // Without an old file the temporary simply gets the target's name.
        if (linkat(AT_FDCWD, ProcPath(m_descriptor).c_str(), AT_FDCWD, m_target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            Discard();
            return 0;
        }
        if (errno != EEXIST)
            return errno;
        if (const int error = LinkUnderTemporaryName(m_descriptor); error != 0)
            return error;
    }
    if (const int error = ExchangeWithTarget(); error != 0)
        return error;
    Discard();
    return 0;
}

int StageTemporary::LinkUnderTemporaryName(int descriptor)
{
    const std::string proc = ProcPath(descriptor);
    for (int counter = 0; counter < kTemporaryNameAttempts; ++counter) {
        std::string name = TemporaryName(m_target, counter);
        const EndingSignalsHeld held;
        if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            Remember(std::move(name));
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// On ext4 a rename over an existing file forces the new file's blocks out
// to disk at once (its guard against empty files after a crash), which
// costs about a millisecond per megabyte; exchanging the two names is just
// as atomic and does not. The temporary's name then holds the old content,
// which goes. Without an old file, or where the file system cannot
// exchange, a plain rename does the job.
int StageTemporary::ExchangeWithTarget()
{
    if (renameat2(AT_FDCWD, m_name.c_str(), AT_FDCWD, m_target.c_str(), RENAME_EXCHANGE) == 0) {
        // A kill before this unlink leaves the old content under the
        // temporary's name, unlocked: the next write removes it.
        unlink(m_name.c_str());
        ForgetName();
        return 0;
    }
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
        return errno;
    if (rename(m_name.c_str(), m_target.c_str()) != 0)
        return errno;
    ForgetName();
    return 0;
}

void StageTemporary::Discard()
{
    // The name goes first, while the lock still keeps others off it.
    if (!m_name.empty())
        unlink(m_name.c_str());
    ForgetName();
    if (m_descriptor >= 0) {
        close(m_descriptor);
        m_descriptor = -1;
    }
}

void StageTemporary::Remember(std::string name)
{
    m_name = std::move(name);
    m_signalSlot = RememberTemporary(m_name.c_str());
}

void StageTemporary::ForgetName()
{
    ForgetTemporary(m_signalSlot);
    m_signalSlot = -1;
    m_name.clear();
}

}  // namespace core
