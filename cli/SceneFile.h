// A scene file: the fifteen values of the input dialog as a small text a
// teacher can write by hand and hand out.
//
//     # Tintrax scene
//     vertex1 300 100 0
//     vertex2 150 250 0
//     vertex3 450 250 0
//     light   130 270 75
//     colour  100 100 100
//
// Each line holds a key and its three numbers, separated by blanks or tabs;
// "#" starts a comment that runs to the end of the line, and blank lines
// are allowed. Each key appears exactly once, in any order. Each number is
// read whole by the input dialog's rule (ReadReal), and the colour's
// percentages lie between 0 and 100, as the dialog demands.
#pragma once

#include "core/Result.h"
#include "core/files/FileError.h"
#include "core/stages/Scene.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Reads the scene in `path`. A wrong file's reason is "FILE:LINE: what is
// wrong" (without a line where none applies: "FILE: cannot be read: ..."),
// the path escaped as every value in a message is.
core::Result<InputRecord> ReadSceneFile(const std::string& path);

// Writes why ReadSceneFile failed for `path` (`error`) to standard error: a wrong line
// as "FILE:LINE: what is wrong", the form editors find the place by; a
// file that cannot be read as every other message, after the program's
// name ("tintrax: FILE: cannot be read: why.").
void TellSceneFileError(const std::string& path, const std::string& error);

// Reads the scene in `text`, the content of the file `path`, as
// ReadSceneFile does once it has the file's bytes.
core::Result<InputRecord> ParseSceneText(std::string_view text, const std::string& path);

// The text of a scene file for `input`, in the format above, each number
// in the shortest text that reads back as exactly that number.
std::string SceneFileText(const InputRecord& input);

// Writes SceneFileText(input) to `path`, replacing the file whole or not at
// all, as the stage files are replaced.
core::Result<void, core::FileError> WriteSceneFile(const std::string& path, const InputRecord& input);

}  // namespace cli
