/*
 * Looks at the stage files through the file system alone, with names relative to the current
 * directory. Failures come back as values, an empty optional, -1 or false, so the caller decides
 * what they mean.
 */
#include "fuzz/StageFiles.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

bool IsTemporaryOf(std::string_view entry, std::string_view stageFile)
{
    // The size test comes first and keeps the later indexing in range. For int1.out, eight
    // characters, the entry must be longer than ten and have dots at 0 and 9: .int1.out.12.0
    // matches, .int1.out. does not.
    return entry.size() > stageFile.size() + 2 && entry[0] == '.'
        && entry.substr(1, stageFile.size()) == stageFile && entry[stageFile.size() + 1] == '.';
}

}  // namespace

void RemoveStageFiles()
{
    // The result is ignored, since a file that does not exist is already in the wanted state.
    for (const char* name : kStageFiles)
        unlink(name);
}

bool IsPlainFile(const char* name)
{
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a regular file is not plain.
    return lstat(name, &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> ReadWholeFile(const char* name)
{
    const File file(std::fopen(name, "rb"));
    if (!file)
        return std::nullopt;
    std::string content;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        content.append(chunk, got);
    // fread returns 0 at the end and on an error alike; only ferror tells a complete content from
    // a cut one.
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

std::int64_t CountLines(const char* name)
{
    const File file(std::fopen(name, "rb"));
    if (!file)
        return -1;
    std::int64_t lines = 0;
    char chunk[1 << 16];
    std::size_t got = 0;
    // Counts newlines, so a last line without one adds nothing and an empty file gives 0, not -1.
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        lines += std::count(chunk, chunk + got, '\n');
    return std::ferror(file.get()) ? -1 : lines;
}

bool AnyTemporaryLeft()
{
    const Directory directory(opendir("."));
    if (!directory)
        return false;
    while (const dirent* entry = readdir(directory.get())) {
        for (const char* stageFile : kStageFiles) {
            if (IsTemporaryOf(entry->d_name, stageFile))
                return true;
        }
    }
    return false;
}
