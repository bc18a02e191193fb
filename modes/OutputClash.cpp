#include "modes/OutputClash.h"

#include "core/text/MessageText.h"
#include "pictures/PictureTarget.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <sys/stat.h>

using namespace core;
using namespace pictures;

namespace modes {

namespace fs = std::filesystem;

namespace {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file `path` names, following links; nothing when there is none yet.
std::optional<FileIdentity> IdentityOf(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

// The whole path a name stands for, with the links of the folders it
// passes resolved as far as they exist: two names for one place compare
// equal.
fs::path WholePath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return fs::path(path).lexically_normal();
    const fs::path whole = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : whole;
}

bool Asked(const NamedOutput& output)
{
    return !output.path.empty() && !IsStandardOutputName(output.path);
}

// A file by its whole name and, when it exists, its identity.
struct KnownFile {
    fs::path whole;
    std::optional<FileIdentity> identity;

    explicit KnownFile(const std::string& path)
        : whole(WholePath(path))
        , identity(IdentityOf(path))
    {
    }

    bool operator==(const KnownFile& other) const
    {
        return whole == other.whole || (identity.has_value() && identity == other.identity);
    }
};

bool IsLinkedFolder(std::string folder)
{
    while (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    std::error_code error;
    return fs::is_symlink(folder, error);
}

// The folder of `folders` that holds `output`, however deep, by the
// identity of each folder on the output's way up to the root: a bind mount
// or a link of a student's folder is that folder.
std::optional<std::string> HoldingFolder(const std::string& output, const std::vector<std::string>& folders)
{
    std::vector<FileIdentity> identities;
    std::vector<const std::string*> names;
    for (const std::string& folder : folders) {
        // A student's folder that is itself a link is read only where it
        // leads into another folder being graded, which is checked in its
        // own right; a link to "/" is no reason to refuse every output.
        if (IsLinkedFolder(folder))
            continue;
        if (const std::optional<FileIdentity> identity = IdentityOf(folder)) {
            identities.push_back(*identity);
            names.push_back(&folder);
        }
    }
    if (identities.empty())
        return std::nullopt;
    fs::path place = WholePath(output);
    while (place.has_relative_path()) {
        place = place.parent_path();
        if (const std::optional<FileIdentity> identity = IdentityOf(place))
            for (std::size_t i = 0; i < identities.size(); ++i)
                if (identities[i] == *identity)
                    return *names[i];
    }
    return std::nullopt;
}

// What a file of a folder of outputs may not be, each told as the end of
// the sentence that refuses it.
class TakenFiles {
public:
    void Take(const std::string& path, std::string why)
    {
        const KnownFile file(path);
        m_byName.emplace(file.whole, why);
        if (file.identity.has_value())
            m_byIdentity.emplace(std::pair{file.identity->device, file.identity->inode}, std::move(why));
    }

    const std::string* Why(const std::string& path) const
    {
        const KnownFile file(path);
        if (const auto named = m_byName.find(file.whole); named != m_byName.end())
            return &named->second;
        if (!file.identity.has_value())
            return nullptr;
        const auto same = m_byIdentity.find(std::pair{file.identity->device, file.identity->inode});
        return same != m_byIdentity.end() ? &same->second : nullptr;
    }

private:
    // Looked up rather than compared pair by pair: a class of thousands
    // has as many pages and student files.
    std::map<fs::path, std::string> m_byName;
    std::map<std::pair<dev_t, ino_t>, std::string> m_byIdentity;
};

}  // namespace

Result<void> FolderOutputsClash(
    const RunFiles& files, const std::string& option, const std::vector<std::string>& paths)
{
    TakenFiles taken;
    for (const NamedOutput& output : files.outputs)
        if (Asked(output))
            taken.Take(output.path, "the file " + output.option + " names; each output needs a file of its own.");
    for (const NamedInput& input : files.inputs)
        if (!input.path.empty())
            taken.Take(input.path, input.what + " the run reads; an output goes into a file of its own.");
    for (const std::string& folder : files.folders)
        taken.Take(folder, QuotedForMessage(folder) + ", a folder being "
                + (files.mode == "--draw" ? "drawn" : "graded") + "; what " + files.mode + " writes goes elsewhere.");
    for (const std::string& path : paths)
        if (const std::string* why = taken.Why(path))
            return Fail(option + " would write " + QuotedForMessage(path) + ", which is " + *why);
    return Done();
}

Result<void> OutputClash(const RunFiles& files)
{
    std::vector<KnownFile> inputs;
    for (const NamedInput& input : files.inputs)
        inputs.emplace_back(input.path.empty() ? std::string() : input.path);
    std::vector<KnownFile> outputs;
    for (const NamedOutput& output : files.outputs)
        outputs.emplace_back(Asked(output) ? output.path : std::string());
    for (std::size_t i = 0; i < files.outputs.size(); ++i) {
        const NamedOutput& output = files.outputs[i];
        if (!Asked(output))
            continue;
        for (std::size_t j = 0; j < i; ++j)
            if (Asked(files.outputs[j]) && outputs[j] == outputs[i])
                return Fail(files.outputs[j].option + " and " + output.option + " name the same file, "
                    + QuotedForMessage(output.path) + "; each output needs a file of its own.");
        for (std::size_t j = 0; j < inputs.size(); ++j)
            if (!files.inputs[j].path.empty() && inputs[j] == outputs[i])
                return Fail(output.option + " " + QuotedForMessage(output.path) + " is " + files.inputs[j].what
                    + " the run reads; an output goes into a file of its own.");
        if (const std::optional<std::string> folder = HoldingFolder(output.path, files.folders))
            return Fail(QuotedForMessage(output.path) + " is inside " + QuotedForMessage(*folder) + ", a folder being "
                + (files.mode == "--draw" ? "drawn" : "graded") + "; what " + files.mode + " writes goes elsewhere.");
    }
    return Done();
}

}  // namespace modes
