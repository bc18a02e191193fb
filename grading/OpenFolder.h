// A student's folder read through open folders, never through paths that
// could change under the reader: a folder is opened once and what lies in
// it is opened relative to it, a folder inside it never through a symbolic
// link, and a folder opened again is checked by its identity to be the one
// seen before. A folder swapped for a link while the class is graded thus
// cannot lead the grading into the teacher's files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grading {

// A folder as the file system knows it, whatever its path names later.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FolderIdentity&) const = default;
};

// The folders from one folder down to another, each by its name in the one
// above it and its identity.
using FolderRoute = std::vector<std::pair<std::string, FolderIdentity>>;

// A folder held open for as long as its owner lives.
class OpenFolder {
public:
    OpenFolder() = default;
    explicit OpenFolder(int descriptor);
    ~OpenFolder();
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;

    // The folder named on the command line, followed when it is a link:
    // the shell's glob and the teacher name it so.
    static OpenFolder Named(const std::string& folder);
    // A folder inside `parent`, never through a symbolic link.
    static OpenFolder Inside(int parent, const std::string& name);
    // Another descriptor of the same open folder.
    OpenFolder Copy() const;
    // Gives the descriptor up to a new owner that closes it.
    int Release();

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }
    std::optional<FolderIdentity> Identity() const;

private:
    int m_descriptor = -1;
};

// A name in a folder, and whether it may be a folder: the listing tells a
// plain file apart without a call per name, and says "unknown" on file
// systems that do not keep the kind.
struct FolderEntry {
    std::string name;
    bool mayBeFolder = true;

    bool operator<(const FolderEntry& other) const { return name < other.name; }
};

using FolderEntries = std::vector<FolderEntry>;

// The names in the open folder, without "." and "..", sorted; nothing when
// it cannot be listed to its end. The folder can be listed again.
std::optional<FolderEntries> EntriesIn(const OpenFolder& folder);

// Opens the folders of `route` one inside the other from `top`, each
// checked to be the folder it was; not open when one is not.
OpenFolder OpenRoute(OpenFolder top, const FolderRoute& route);

}  // namespace grading
