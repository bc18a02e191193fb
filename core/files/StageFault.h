// What a stage reports back when it could not do its whole job. The stages
// never show anything themselves; the caller decides how to tell the user.
#pragma once

#include <string>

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

// A scene that needs more work than the program allows. Nothing was
// touched: no table and no file.
struct SceneRefusal {
    std::string message;  // names the limit and what the scene needed
};
