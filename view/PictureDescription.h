// What a screen reader says of the picture: the view's client area is a
// plain widget that only shows what the commands painted, so it is given a
// name, and a description of what it shows, in the program's own words.
#pragma once

#include "core/stages/Scene.h"

#include <filesystem>
#include <string>

inline constexpr const char* kPictureName = "Triangle picture";

// The description once `command` ("Prikazi trikotnik" or "Sencenje") has
// painted `scene` and written its stage files into `stageFolder`.
std::string PictureDescription(const char* command, const InputRecord& scene, const std::filesystem::path& stageFolder);

// The description before any command has painted.
std::string EmptyPictureDescription();
