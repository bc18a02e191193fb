/*
 * Owns folder descriptors, each closed by the one object that holds it, and lists or descends into
 * folders through them. OpenRoute goes down one level at a time, opening each folder relative to
 * the one above and comparing identities before going on. A descriptor of -1 means not open, and
 * failures are passed on that way or as an empty optional.
 */
#include "grading/OpenFolder.h"

#include "core/files/RetryingCalls.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace grading {

OpenFolder::OpenFolder(int descriptor)
    : m_descriptor(descriptor)
{
}

OpenFolder::~OpenFolder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept
{
    // The old descriptor moves to the other object, whose destructor closes it.
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

OpenFolder OpenFolder::Named(const std::string& folder)
{
    return OpenFolder(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
}

OpenFolder OpenFolder::Inside(int parent, const std::string& name)
{
    return OpenFolder(OpenAtRetrying(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
}

int OpenFolder::Release()
{
    return std::exchange(m_descriptor, -1);
}

OpenFolder OpenFolder::Copy() const
{
    return OpenFolder(m_descriptor < 0 ? -1 : fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0));
}

std::optional<FolderIdentity> OpenFolder::Identity() const
{
    struct stat status {};
    if (m_descriptor < 0 || fstat(m_descriptor, &status) != 0)
        return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FolderEntries> EntriesIn(const OpenFolder& folder)
{
    // A copy of the descriptor is listed from its start: the copy shares
    // the folder's read position, which an earlier listing moved.
    OpenFolder copy = folder.Copy();
    if (!copy.IsOpen())
        return std::nullopt;
    // On failure the descriptor still belongs to the copy, which closes it on return.
    DIR* const opened = fdopendir(copy.Descriptor());
    if (opened == nullptr)
        return std::nullopt;
    // The listing owns the descriptor now and closes it.
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opened, closedir);
    copy.Release();
    rewinddir(directory.get());
    FolderEntries entries;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared before each
        // call, tells them apart.
        errno = 0;
        const dirent* entry = readdir(directory.get());
        if (entry == nullptr)
            break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back({std::string(name), entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN});
    }
    if (errno != 0)
        return std::nullopt;
    std::sort(entries.begin(), entries.end());
    return entries;
}

OpenFolder OpenRoute(OpenFolder top, const FolderRoute& route)
{
    OpenFolder folder = std::move(top);
    for (const auto& [name, identity] : route) {
        OpenFolder inner = OpenFolder::Inside(folder.Descriptor(), name);
        // A folder that could not be opened has no identity, so it fails this comparison too.
        if (inner.Identity() != identity)
            return OpenFolder();
        // The swap leaves the outer folder in inner, closed as this round ends.
        folder = std::move(inner);
    }
    return folder;
}

}  // namespace grading
