#include "grading/SubmissionFolder.h"

#include "core/files/StageFileNames.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

using namespace core;

namespace grading {

namespace {

// At most this many folders below the student's are opened while the files
// are looked for, however many the student made.
constexpr std::size_t kMostFoldersLookedInto = 64;

constexpr std::array<std::string_view, 9> kArchiveEndings{
    ".zip", ".tar", ".tar.gz", ".tgz", ".gz", ".rar", ".7z", ".xz", ".bz2"};

// What a stage file is saved as by an editor or a copy that changed its
// extension: "koncni.txt", "koncni", "koncni.out.txt". Only endings of
// text: a student's "tintrax.png" is a picture, not the outline.
constexpr std::array<std::string_view, 5> kOtherStageEndings{".txt", ".out.txt", "", ".dat", ".text"};

constexpr std::string_view kChangedFolder = "the folder was changed while it was graded";
constexpr std::string_view kUnreadFolder = "the folder is not read";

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

// Which of `entries` stands for the stage file: its own name, else the one
// name that differs from it only in case.
std::optional<std::string> StageFileAmong(const FolderEntries& entries, std::string_view stageFile)
{
    const auto own = std::find_if(
        entries.begin(), entries.end(), [stageFile](const FolderEntry& entry) { return entry.name == stageFile; });
    if (own != entries.end())
        return own->name;
    const auto other = std::find_if(entries.begin(), entries.end(),
        [stageFile](const FolderEntry& entry) { return SameIgnoringCase(entry.name, stageFile); });
    if (other == entries.end())
        return std::nullopt;
    return other->name;
}

// The one name of `entries` that is the stage file under another
// extension; nothing when none is, or more than one.
std::optional<std::string> StageFileUnderOtherExtension(const FolderEntries& entries, std::string_view stageFile)
{
    const std::string_view stem = stageFile.substr(0, stageFile.rfind('.'));
    std::optional<std::string> found;
    for (const FolderEntry& entry : entries) {
        const std::string_view name = entry.name;
        // A folder named "koncni" is no file saved under another name.
        const bool matches = !entry.mayBeFolder && name.size() >= stem.size() && SameIgnoringCase(name.substr(0, stem.size()), stem)
            && std::any_of(kOtherStageEndings.begin(), kOtherStageEndings.end(),
                [name, &stem](std::string_view ending) { return SameIgnoringCase(name.substr(stem.size()), ending); });
        if (!matches)
            continue;
        if (found.has_value())
            return std::nullopt;
        found = entry.name;
    }
    return found;
}

int StageFilesAmong(const FolderEntries& entries)
{
    return static_cast<int>(std::count_if(kStageFileNames.begin(), kStageFileNames.end(),
        [&entries](const char* stageFile) { return StageFileAmong(entries, stageFile).has_value(); }));
}

// A folder below the student's, by the route to it from there.
struct FolderBelow {
    FolderRoute route;
    FolderEntries entries;
};

// The folder below `top`, at most kDeepestFilesFolder down, that holds
// stage files when `top` holds none: the one such folder at the shallowest
// depth that has any. Two at that depth and neither is taken.
std::optional<FolderBelow> DeeperFolder(const OpenFolder& top, const FolderEntries& topEntries)
{
    std::vector<FolderBelow> level;
    level.push_back({{}, topEntries});
    std::size_t opened = 0;
    for (int depth = 1; depth <= kDeepestFilesFolder && !level.empty(); ++depth) {
        std::vector<FolderBelow> next;
        std::optional<FolderBelow> found;
        for (const FolderBelow& parent : level) {
            const OpenFolder parentFolder = OpenRoute(top.Copy(), parent.route);
            if (!parentFolder.IsOpen())
                continue;
            for (const FolderEntry& entry : parent.entries) {
                if (!entry.mayBeFolder || opened == kMostFoldersLookedInto)
                    continue;
                const OpenFolder inner = OpenFolder::Inside(parentFolder.Descriptor(), entry.name);
                const std::optional<FolderIdentity> identity = inner.Identity();
                if (!identity.has_value())
                    continue;
                ++opened;
                std::optional<FolderEntries> entries = EntriesIn(inner);
                if (!entries.has_value())
                    continue;
                FolderBelow below{parent.route, std::move(*entries)};
                below.route.emplace_back(entry.name, *identity);
                if (StageFilesAmong(below.entries) == 0) {
                    next.push_back(std::move(below));
                } else if (found.has_value()) {
                    return std::nullopt;  // two candidates: neither is taken
                } else {
                    found = std::move(below);
                }
            }
        }
        if (found.has_value())
            return found;
        level = std::move(next);
    }
    return std::nullopt;
}

// The first names, joined, and " and N more" when there are more.
std::string ListOf(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kListedNames; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kListedNames)
        list += " and " + GroupedNumber(static_cast<std::int64_t>(names.size() - kListedNames)) + " more";
    return list;
}

std::int64_t Beyond(std::size_t count)
{
    return count > kListedNames ? static_cast<std::int64_t>(count - kListedNames) : 0;
}

SeenFile SeenIn(int folder, const std::string& name)
{
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return {true, static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
        static_cast<std::uint64_t>(status.st_ino)};
}

// The folder that holds the stage files, reached as the scan reached it.
OpenFolder OpenFilesFolder(const SubmissionFiles& files)
{
    if (!files.readable)
        return OpenFolder();
    OpenFolder top = OpenFolder::Named(files.folder);
    if (top.Identity() != files.identity)
        return OpenFolder();
    return OpenRoute(std::move(top), files.route);
}

std::string WithoutTrailingSlashes(std::string folder)
{
    while (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    return folder;
}

bool IsSymbolicLink(const std::string& folder)
{
    struct stat status {};
    return lstat(WithoutTrailingSlashes(folder).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<std::string> WholePath(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::canonical(folder, error);
    if (error)
        return std::nullopt;
    return whole.string();
}

// A student's folder that is a symbolic link, noted with where it leads as
// far as that is the class's own business: into one of the folders being
// graded, named as the teacher named it, or outside them, not named.
// Returns whether it may be read.
bool NoteLinkedFolder(const std::string& folder, const GradedFolders& graded, SubmissionFiles& files)
{
    const std::optional<std::string> whole = WholePath(folder);
    const std::optional<std::string> inside = whole.has_value() ? graded.Holding(*whole) : std::nullopt;
    files.accidents.push_back(
        {SubmissionAccident::LinkedFolder, inside.has_value() ? *inside : std::string()});
    return inside.has_value();
}

// Finds each stage file among `entries`, by its name, its name under
// another case or under another extension, and notes how it was found.
void FindStageFiles(const FolderEntries& entries, const std::string& within, const std::string& prefix,
    int filesFolder, SubmissionFiles& files, std::vector<std::string>& used)
{
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i) {
        std::optional<std::string> name = StageFileAmong(entries, kStageFileNames[i]);
        bool otherExtension = false;
        if (!name.has_value()) {
            name = StageFileUnderOtherExtension(entries, kStageFileNames[i]);
            otherExtension = name.has_value();
        }
        if (!name.has_value()) {
            files.names[i] = kStageFileNames[i];
            files.paths[i] = PathIn(within, kStageFileNames[i]);
            continue;
        }
        files.names[i] = *name;
        files.paths[i] = PathIn(within, *name);
        files.seen[i] = SeenIn(filesFolder, *name);
        if (otherExtension)
            files.accidents.push_back({SubmissionAccident::OtherExtension, prefix + *name});
        else if (*name != kStageFileNames[i])
            files.accidents.push_back({SubmissionAccident::OtherCase, prefix + *name});
        if (!prefix.empty() || *name != kStageFileNames[i])
            files.foundAs[i] = prefix + *name;
        if (prefix.empty())
            used.push_back(*name);
    }
}

// The archives, each noted up to a few, and the other files besides the
// four, listed once; what is not listed is counted.
void NoteOtherNames(const FolderEntries& entries, const std::vector<std::string>& used, SubmissionFiles& files)
{
    std::vector<std::string> archives;
    std::vector<std::string> extra;
    for (const FolderEntry& entry : entries) {
        if (std::find(used.begin(), used.end(), entry.name) != used.end())
            continue;
        (IsArchive(entry.name) ? archives : extra).push_back(entry.name);
    }
    for (std::size_t i = 0; i < archives.size() && i < kListedNames; ++i)
        files.accidents.push_back({SubmissionAccident::Archive, archives[i]});
    if (archives.size() > kListedNames)
        files.accidents.back().more = Beyond(archives.size());
    if (!extra.empty())
        files.accidents.push_back({SubmissionAccident::ExtraFiles, ListOf(extra), Beyond(extra.size())});
}

}  // namespace

GradedFolders::GradedFolders(const std::vector<std::string>& folders)
    : m_named(folders)
{
}

std::optional<std::string> GradedFolders::Holding(const std::string& place) const
{
    if (!m_folders.has_value()) {
        m_folders.emplace();
        for (const std::string& folder : m_named) {
            if (IsSymbolicLink(folder))
                continue;
            if (const std::optional<std::string> whole = WholePath(folder))
                m_folders->emplace_back(*whole, folder);
        }
    }
    for (const auto& [whole, named] : *m_folders) {
        if (place == whole)
            return named;
        const std::string below = whole == "/" ? whole : whole + "/";
        if (place.starts_with(below))
            return PathIn(WithoutTrailingSlashes(named), place.substr(below.size()));
    }
    return std::nullopt;
}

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
    return ScanSubmission(folder, GradedFolders({folder}));
}

SubmissionFiles ScanSubmission(const std::string& folder, const GradedFolders& graded)
{
    SubmissionFiles files;
    files.folder = folder;
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i) {
        files.names[i] = kStageFileNames[i];
        files.paths[i] = PathIn(folder, kStageFileNames[i]);
    }
    if (IsSymbolicLink(folder) && !NoteLinkedFolder(folder, graded, files))
        return files;
    // The folder the teacher named is followed, also as a symbolic link
    // that leads into the class.
    const OpenFolder top = OpenFolder::Named(folder);
    const std::optional<FolderIdentity> identity = top.Identity();
    const std::optional<FolderEntries> entries = identity.has_value() ? EntriesIn(top) : std::nullopt;
    if (!entries.has_value()) {
        const bool missing = !top.IsOpen() && errno == ENOENT;
        files.accidents.push_back(
            {missing ? SubmissionAccident::NoSuchFolder : SubmissionAccident::UnreadableFolder, folder});
        return files;
    }
    files.readable = true;
    files.identity = *identity;
    if (entries->empty()) {
        files.accidents.push_back({SubmissionAccident::EmptyFolder, folder});
        return files;
    }
    std::vector<std::string> used;
    const FolderEntries* filesEntries = &*entries;
    std::optional<FolderBelow> deeper;
    if (StageFilesAmong(*entries) == 0)
        deeper = DeeperFolder(top, *entries);
    std::string prefix;
    if (deeper.has_value()) {
        for (const auto& step : deeper->route)
            prefix = PathIn(prefix, step.first) + "/";
        const std::string inner = prefix.substr(0, prefix.size() - 1);
        files.accidents.push_back(
            {deeper->route.size() == 1 ? SubmissionAccident::OneFolderDeeper : SubmissionAccident::FoldersDeeper, inner});
        files.route = deeper->route;
        used.push_back(deeper->route.front().first);
        filesEntries = &deeper->entries;
    }
    const OpenFolder filesFolder = OpenRoute(top.Copy(), files.route);
    FindStageFiles(*filesEntries, PathIn(folder, prefix), prefix, filesFolder.Descriptor(), files, used);
    NoteOtherNames(*entries, used, files);
    return files;
}

OpenedForReading OpenStageFile(const SubmissionFiles& files, std::size_t index)
{
    // A file the scan did not find is missing for the whole run, so that no
    // folder is opened again for it; one that came since is told by
    // ChangedSinceScan.
    if (files.readable && !files.seen[index].present) {
        OpenedForReading missing;
        missing.outcome = OpenedForReading::Outcome::Missing;
        missing.why = std::strerror(ENOENT);
        return missing;
    }
    const OpenFolder folder = OpenFilesFolder(files);
    if (!folder.IsOpen()) {
        OpenedForReading unread;
        unread.why = files.readable ? kChangedFolder : kUnreadFolder;
        return unread;
    }
    return OpenPlainFileForReadingAt(folder.Descriptor(), files.names[index], LinkRule::Refuse);
}

OpenedForReading OpenFoundFile(const std::string& folder, const std::string& inside)
{
    OpenFolder within = OpenFolder::Named(folder);
    std::string_view rest = inside;
    for (std::size_t slash = rest.find('/'); within.IsOpen() && slash != std::string_view::npos;
         slash = rest.find('/')) {
        within = OpenFolder::Inside(within.Descriptor(), std::string(rest.substr(0, slash)));
        rest.remove_prefix(slash + 1);
    }
    if (!within.IsOpen()) {
        OpenedForReading failed;
        failed.why = std::strerror(errno);
        return failed;
    }
    return OpenPlainFileForReadingAt(within.Descriptor(), std::string(rest), LinkRule::Refuse);
}

std::array<bool, 4> ChangedSinceScan(const SubmissionFiles& files)
{
    std::array<bool, 4> changed{};
    if (!files.readable)
        return changed;
    const OpenFolder folder = OpenFilesFolder(files);
    for (std::size_t i = 0; i < changed.size(); ++i)
        changed[i] = !folder.IsOpen() || SeenIn(folder.Descriptor(), files.names[i]) != files.seen[i];
    return changed;
}

}  // namespace grading
