// Where a student's four stage files are in the folder handed in, and
// what went wrong with the folder itself: a file under another case or
// another extension, the files one to three folders deeper, an archive in
// their place, an empty folder, files besides the four, a folder that is a
// symbolic link. Nothing is unpacked or changed, and nothing the student
// made is followed: the folder is opened once, every folder and file in it
// is opened relative to the open folder without following a link, and a
// later reading checks that it still reaches the very folders the scan saw,
// so a folder swapped while the class is graded is never read in their place.
#pragma once

#include "grading/ClassGrade.h"
#include "grading/OpenFolder.h"
#include "core/files/RetryingCalls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grading {

// What the scan saw of a stage file, to tell one that changed while the
// class was graded (a copy still being written, a student still at work).
struct SeenFile {
    bool present = false;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::uint64_t inode = 0;

    bool operator==(const SeenFile&) const = default;
};

struct SubmissionFiles {
    std::string folder;     // as named
    bool readable = false;  // the folder could be listed, and may be read
    std::vector<AccidentNote> accidents;
    std::array<std::string, 4> paths;    // where each stage file is read, in the stages' order, for messages
    std::array<std::string, 4> foundAs;  // the name inside the folder when not the file's own; empty otherwise

    // How the files are reached again: the folder's identity, the folders
    // inside it on the way to the files (none, or one to three) with
    // theirs, and each stage file's name in the last of them.
    FolderIdentity identity;
    FolderRoute route;
    std::array<std::string, 4> names;
    std::array<SeenFile, 4> seen;
};

// The folders of one run. A student's folder that is a symbolic link is
// read only where it leads into one of them: anywhere else it could show a
// report handed back to students what lies in the teacher's folders.
class GradedFolders {
public:
    explicit GradedFolders(const std::vector<std::string>& folders);

    // The path, starting with the folder as named, that `place` (a whole
    // path with every link resolved) has inside one of the folders that are
    // no links themselves; nothing when it lies in none of them.
    std::optional<std::string> Holding(const std::string& place) const;

private:
    std::vector<std::string> m_named;
    // The whole path and the name given of each folder that is no link,
    // found when the first folder that is a link asks: a class of none
    // costs nothing.
    mutable std::optional<std::vector<std::pair<std::string, std::string>>> m_folders;
};

SubmissionFiles ScanSubmission(const std::string& folder, const GradedFolders& graded);
// A folder graded alone.
SubmissionFiles ScanSubmission(const std::string& folder);

// The stage file `index` (in the stages' order) opened for reading where
// the scan found it, not followed when it is a link; Failed with a reason
// when the folder is no longer the one the scan saw.
core::OpenedForReading OpenStageFile(const SubmissionFiles& files, std::size_t index);

// `inside`, a name the scan found ("naloga/koncni.out"), opened for
// reading in `folder` without following a symbolic link on the way: for a
// later reader that holds only the name, such as the pictures.
core::OpenedForReading OpenFoundFile(const std::string& folder, const std::string& inside);

// Which stage files (in the stages' order) are not as the scan saw them:
// written to, replaced, come or gone, or their folder swapped.
std::array<bool, 4> ChangedSinceScan(const SubmissionFiles& files);

// The most folders looked into for the files, below the folder handed in.
inline constexpr int kDeepestFilesFolder = 3;
// The most names of one kind (archives, extra files) a folder's notes list.
inline constexpr std::size_t kListedNames = 10;

// "DIR/NAME", or NAME alone in the current folder ".".
std::string PathIn(const std::string& folder, const std::string& name);

}  // namespace grading
