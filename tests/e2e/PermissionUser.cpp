#include "tests/e2e/PermissionUser.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The directories above `directory` must let the user through; a private
// temporary directory (mode 0700) does not.
std::optional<QString> WhyUnreachable(const fs::path& directory, unsigned user)
{
    for (fs::path above = directory.parent_path(); !above.empty(); above = above.parent_path()) {
        const fs::perms perms = fs::status(above).permissions();
        if ((perms & fs::perms::others_exec) == fs::perms::none)
            return "user " + QString::number(user) + " cannot pass through " + QString::fromStdString(above.string());
        if (above == above.root_path())
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<unsigned> UserBoundByPermissions()
{
    if (geteuid() != 0)
        return std::nullopt;
    return kUnprivilegedId;
}

std::optional<QString> HandToUserBoundByPermissions(const fs::path& directory)
{
    const std::optional<unsigned> user = UserBoundByPermissions();
    if (!user.has_value())
        return std::nullopt;
    if (const auto why = WhyUnreachable(directory, *user))
        return why;
    std::vector<fs::path> paths{directory};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory))
        paths.push_back(entry.path());
    for (const fs::path& path : paths)
        if (lchown(path.c_str(), *user, *user) != 0)
            return "cannot give " + QString::fromStdString(path.string()) + " to user " + QString::number(*user)
                + ": " + std::strerror(errno);
    return std::nullopt;
}

ActingAsUserBoundByPermissions::ActingAsUserBoundByPermissions()
{
    const std::optional<unsigned> user = UserBoundByPermissions();
    if (!user.has_value())
        return;
    m_groups.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
    // The groups can only have shrunk since they were counted.
    const int groupCount = getgroups(static_cast<int>(m_groups.size()), m_groups.data());
    m_groups.resize(static_cast<std::size_t>(groupCount < 0 ? 0 : groupCount));
    // The groups first, while the process may still change them.
    m_switched = true;
    // The real ids change too, since access() and so Qt's own checks go by
    // them; the saved ids stay root's, to come back.
    if (setgroups(0, nullptr) != 0 || setresgid(*user, *user, 0) != 0 || setresuid(*user, *user, 0) != 0) {
        const std::string reason = std::strerror(errno);
        this->~ActingAsUserBoundByPermissions();
        throw std::runtime_error("cannot act as user " + std::to_string(*user) + ": " + reason);
    }
}

ActingAsUserBoundByPermissions::~ActingAsUserBoundByPermissions()
{
    if (!m_switched)
        return;
    // A test process left acting as someone else would fail in ways that
    // point nowhere near here.
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(m_groups.size(), m_groups.data()) != 0)
        std::terminate();
}
