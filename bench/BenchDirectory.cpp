/*
 * Ties a fresh working directory to an object's lifetime: the constructor remembers the current
 * directory, creates a unique one and enters it, and the destructor undoes both steps. The file
 * system's name comes from a statfs lookup.
 */
#include "bench/BenchDirectory.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <sys/vfs.h>

namespace {

struct FileSystemKind {
    std::uint64_t magic;
    const char* name;
};

// The file systems a temporary directory is likely to be on, by the magic
// number statfs reports (see statfs(2)).
constexpr std::array<FileSystemKind, 6> kFileSystemKinds = {{
    {0xEF53, "ext4"},
    {0x01021994, "tmpfs"},
    {0x58465342, "xfs"},
    {0x9123683E, "btrfs"},
    {0x794C7630, "overlayfs"},
    {0x6969, "nfs"},
}};

}  // namespace

BenchDirectory::BenchDirectory()
    : m_previous(std::filesystem::current_path())
{
    // mkdtemp overwrites the six X characters in place, so the buffer must be writable and
    // afterwards holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "tintrax-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("cannot create the benchmark directory", pattern,
            std::error_code(errno, std::generic_category()));
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

BenchDirectory::~BenchDirectory()
{
    std::error_code ignored;
    // Leaves the directory before deleting it; the error_code overloads keep a failure from
    // throwing out of the destructor.
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string BenchDirectory::FileSystemName() const
{
    struct statfs status {};
    if (statfs(m_path.c_str(), &status) != 0)
        return "unknown";
    const auto magic = static_cast<std::uint64_t>(status.f_type);
    for (const FileSystemKind& kind : kFileSystemKinds) {
        if (kind.magic == magic)
            return kind.name;
    }
    return "unknown";
}
