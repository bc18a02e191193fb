// The user whose permission bits bind, for the cases that need a file the
// user may not read or write. Root's permission bits refuse nothing, so
// where the tests run as root those cases act as nobody; otherwise the
// test's own user serves.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

#include <sys/types.h>

inline constexpr unsigned kUnprivilegedId = 65534;

// Nothing when the test's own user is bound by permission bits, else the
// user id to switch to.
std::optional<unsigned> UserBoundByPermissions();

// Lets that user reach `directory` and gives it to the user, together with
// everything in it, as if the user had made them. Tells why the cases
// cannot run there, or nothing when they can.
std::optional<QString> HandToUserBoundByPermissions(const std::filesystem::path& directory);

// This process acts as the user bound by permissions while the object
// lives: real and effective user and group, no supplementary groups. Root
// can switch back because its saved user id stays 0.
class ActingAsUserBoundByPermissions {
public:
    ActingAsUserBoundByPermissions();
    ~ActingAsUserBoundByPermissions();

    ActingAsUserBoundByPermissions(const ActingAsUserBoundByPermissions&) = delete;
    ActingAsUserBoundByPermissions& operator=(const ActingAsUserBoundByPermissions&) = delete;

private:
    bool m_switched = false;
    std::vector<gid_t> m_groups;  // the process's own, to give back
};
