// A tiny tmpfs of its own for tests of a full file system, unmounted again
// however the test ends. Mounting needs root.
#pragma once

#include "core/Result.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/mount.h>

class SmallFileSystem {
public:
    // `size` as tmpfs takes it, e.g. "64k".
    SmallFileSystem(const std::filesystem::path& path, const char* size)
        : m_path(path)
    {
        std::filesystem::create_directory(m_path);
        const std::string options = std::string("size=") + size;
        m_mounted = mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0;
        m_error = errno;
    }

    ~SmallFileSystem()
    {
        if (m_mounted)
            umount2(m_path.c_str(), MNT_DETACH);
    }

    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Done when it is mounted; otherwise fails with why it could not be.
    core::Result<void> Mounted() const
    {
        if (m_mounted)
            return core::Done();
        return core::Fail("cannot mount a small file system: " + std::string(std::strerror(m_error)));
    }

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
    int m_error = 0;
};
