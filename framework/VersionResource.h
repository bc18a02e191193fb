// The version record: the program's version numbers, what kind of file it
// is, and named texts about it in one language and code page.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Flags, operating system and file type, as the record's fields hold them.
enum : std::uint32_t {
    VS_FF_DEBUG = 0x1,       // built for debugging
    VOS__WINDOWS32 = 0x4,    // for 32-bit Windows
    VFT_APP = 0x1,           // an application
};

struct VersionString {
    const char* key = "";
    const char* value = "";  // UTF-8
};

struct VersionResource {
    unsigned id = 0;
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;
    std::uint32_t fileType = 0;
    const char* stringBlock = "";  // language and code page, in hexadecimal
    std::span<const VersionString> strings;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;

    // The text with this key, or null when the record has none.
    const char* Find(const char* key) const;
};

// The version record with this number in the program's resources, or null
// when there is none.
const VersionResource* AfxFindVersion(unsigned id);
