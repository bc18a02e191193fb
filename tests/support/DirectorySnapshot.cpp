#include "DirectorySnapshot.h"

namespace fs = std::filesystem;

std::string FileEntry(const std::string& content)
{
    return "file: " + content;
}

DirectorySnapshot SnapshotOf(const fs::path& root)
{
    DirectorySnapshot entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_symlink())
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            entries[name] = "directory";
        else
            entries[name] = FileEntry(ReadFileText(entry.path()));
    }
    return entries;
}
