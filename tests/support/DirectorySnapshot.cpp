/*
 * Walks a directory tree and turns each entry into a line of text keyed by its relative path, so
 * that two states can be compared as maps.
 */
#include "tests/support/DirectorySnapshot.h"

namespace fs = std::filesystem;

std::string FileEntry(const std::string& content)
{
    return "file: " + content;
}

DirectorySnapshot SnapshotOf(const fs::path& root)
{
    DirectorySnapshot entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Lexically: fs::relative() would resolve a link to its target.
        const std::string name = entry.path().lexically_relative(root).string();
        // Links come first because the later checks follow them. Fifos must be caught before the
        // last branch, where reading one could block.
        if (entry.is_symlink())
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            entries[name] = "directory";
        else if (entry.is_fifo())
            entries[name] = "fifo";
        else if (entry.is_socket())
            entries[name] = "socket";
        else if (entry.is_character_file())
            entries[name] = "character device";
        else
            entries[name] = FileEntry(ReadFileText(entry.path()));
    }
    return entries;
}
