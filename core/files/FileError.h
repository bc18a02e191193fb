// A file that could not be written, as the stages and every other writer
// report it back. They never show anything themselves; the caller decides
// how to tell the user.
#pragma once

#include <string>

namespace core {

// A stage file that could not be written. The previous file is left as it
// was.
struct FileError {
    std::string fileName;  // e.g. "koncni.out"
    std::string reason;    // the system's reason, e.g. "Permission denied"

    // "Could not write "koncni.out": Permission denied. The previous file is unchanged."
    // With `fullPath` the file is named by its full path, taken from the
    // current directory.
    std::string Message(bool fullPath = false) const;
};

// `fileName` by its full path, taken from the current directory, so that
// the user can find it wherever the program ran; the name as given when that
// cannot be worked out.
std::string FullPathOf(const std::string& fileName);

}  // namespace core
