// The directory the benchmarks write their stage files into: a fresh one
// under the system's temporary directory (TMPDIR decides where), made the
// current directory while it lives, since the stages write there.
#pragma once

#include <filesystem>
#include <string>

class BenchDirectory {
public:
    BenchDirectory();
    ~BenchDirectory();  // returns to the previous directory and removes it

    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // The kind of file system the directory is on ("ext4", "tmpfs", ...),
    // since the cost of writing and replacing files depends on it.
    std::string FileSystemName() const;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
