// Version record 1: version 1.0.0.1 of the Tintrax application, with its
// texts in English (United States) and Unicode.
#include "res/TintraxResources.h"
#include "res/resource.h"

#include <array>

namespace {

// Both version numbers stand here as text and again as numbers in kVersions below, so a new
// version means changing four values together.
constexpr std::array kVersionStrings{
    VersionString{"CompanyName", ""},
    VersionString{"FileDescription", "Tintrax Application"},
    VersionString{"FileVersion", "1, 0, 0, 1"},
    VersionString{"InternalName", "Tintrax"},
    VersionString{"OriginalFilename", "Tintrax.EXE"},
    VersionString{"ProductName", "Tintrax Application"},
    VersionString{"ProductVersion", "1, 0, 0, 1"},
};

// The stringBlock is hexadecimal and must agree with the two fields after it: 0409 is the language
// and 04b0 is 1200, the code page of Unicode text.
constexpr std::array kVersions{VersionResource{
    .id = VS_VERSION_INFO,
    .fileVersion = {1, 0, 0, 1},
    .productVersion = {1, 0, 0, 1},
    .fileFlags = VS_FF_DEBUG,
    .fileOS = VOS__WINDOWS32,
    .fileType = VFT_APP,
    .stringBlock = "040904b0",
    .strings = kVersionStrings,
    .language = 0x0409,
    .codePage = 1200,
}};

}  // namespace

std::span<const VersionResource> TintraxVersions()
{
    return kVersions;
}
