#include "grading/SubmissionFolder.h"

#include "core/files/StageFileNames.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

using namespace core;

namespace grading {

namespace {

// The most names of extra files listed for one folder.
constexpr std::size_t kListedExtraFiles = 10;

constexpr std::array<std::string_view, 9> kArchiveEndings{
    ".zip", ".tar", ".tar.gz", ".tgz", ".gz", ".rar", ".7z", ".xz", ".bz2"};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsArchive(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return std::any_of(kArchiveEndings.begin(), kArchiveEndings.end(),
        [&lower](std::string_view ending) { return lower.size() > ending.size() && lower.ends_with(ending); });
}

// The names in a folder, without "." and ".."; nothing when it cannot be listed.
std::optional<std::vector<std::string>> NamesIn(const std::string& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    if (!directory)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A real folder inside the student's, not a symbolic link to one.
bool IsInnerFolder(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Which of `names` stands for the stage file: its own name, else the one
// name that differs from it only in case.
std::optional<std::string> StageFileAmong(const std::vector<std::string>& names, std::string_view stageFile)
{
    if (std::find(names.begin(), names.end(), stageFile) != names.end())
        return std::string(stageFile);
    const auto other = std::find_if(
        names.begin(), names.end(), [stageFile](const std::string& name) { return SameIgnoringCase(name, stageFile); });
    if (other == names.end())
        return std::nullopt;
    return *other;
}

int StageFilesAmong(const std::vector<std::string>& names)
{
    return static_cast<int>(std::count_if(kStageFileNames.begin(), kStageFileNames.end(),
        [&names](const char* stageFile) { return StageFileAmong(names, stageFile).has_value(); }));
}

// The one folder inside that holds stage files, when the top holds none.
std::optional<std::string> DeeperFolder(const std::string& folder, const std::vector<std::string>& names)
{
    std::optional<std::string> found;
    for (const std::string& name : names) {
        const std::string path = PathIn(folder, name);
        if (!IsInnerFolder(path))
            continue;
        const auto inner = NamesIn(path);
        if (!inner.has_value() || StageFilesAmong(*inner) == 0)
            continue;
        if (found.has_value())
            return std::nullopt;  // two candidates: neither is taken
        found = name;
    }
    return found;
}

std::string ListOf(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kListedExtraFiles; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kListedExtraFiles)
        list += " and " + GroupedNumber(static_cast<std::int64_t>(names.size() - kListedExtraFiles)) + " more";
    return list;
}

}  // namespace

std::string PathIn(const std::string& folder, const std::string& name)
{
    if (folder == ".")
        return name;
    if (folder.empty() || folder.ends_with('/'))
        return folder + name;
    return folder + "/" + name;
}

SubmissionFiles ScanSubmission(const std::string& folder)
{
    SubmissionFiles files;
    files.folder = folder;
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i)
        files.paths[i] = PathIn(folder, kStageFileNames[i]);
    // The folder the teacher named is followed, also as a symbolic link.
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        files.accidents.push_back(
            {errno == ENOENT ? SubmissionAccident::NoSuchFolder : SubmissionAccident::UnreadableFolder, folder});
        return files;
    }
    const std::optional<std::vector<std::string>> names = S_ISDIR(status.st_mode) ? NamesIn(folder) : std::nullopt;
    if (!names.has_value()) {
        files.accidents.push_back({SubmissionAccident::UnreadableFolder, folder});
        return files;
    }
    files.readable = true;
    if (names->empty()) {
        files.accidents.push_back({SubmissionAccident::EmptyFolder, folder});
        return files;
    }
    std::vector<std::string> used;
    std::string within = folder;
    std::vector<std::string> withinNames = *names;
    if (StageFilesAmong(*names) == 0) {
        if (const auto deeper = DeeperFolder(folder, *names)) {
            files.accidents.push_back({SubmissionAccident::OneFolderDeeper, *deeper});
            used.push_back(*deeper);
            within = PathIn(folder, *deeper);
            withinNames = *NamesIn(within);
        }
    }
    const std::string prefix = within == folder ? "" : PathIn(used.front(), "");
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i) {
        const auto name = StageFileAmong(withinNames, kStageFileNames[i]);
        if (!name.has_value())
            continue;
        files.paths[i] = PathIn(within, *name);
        if (*name != kStageFileNames[i])
            files.accidents.push_back({SubmissionAccident::OtherCase, prefix + *name});
        if (!prefix.empty() || *name != kStageFileNames[i])
            files.foundAs[i] = prefix + *name;
        if (within == folder)
            used.push_back(*name);
    }
    std::vector<std::string> extra;
    for (const std::string& name : *names) {
        if (std::find(used.begin(), used.end(), name) != used.end())
            continue;
        if (IsArchive(name))
            files.accidents.push_back({SubmissionAccident::Archive, name});
        else
            extra.push_back(name);
    }
    if (!extra.empty())
        files.accidents.push_back({SubmissionAccident::ExtraFiles, ListOf(extra)});
    return files;
}

}  // namespace grading
