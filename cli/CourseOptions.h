// The command-line options for a course: a scene file (--scene,
// --write-scene), an output folder for the render mode (--output-dir) and
// the check of a student's stage files (--compare, --tolerance). They are
// read with the render mode's other options; this file holds their readers
// and the rules of which go together.
#pragma once

#include "cli/RenderOptions.h"

#include <optional>
#include <string>
#include <string_view>

// The readers of the options' values, in RenderOptions' table.
bool ApplySceneFileOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyOutputDirOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyCompareOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyToleranceOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyWriteSceneOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyDrawOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyDiffPngOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyDiffOutlinePngOption(std::string_view value, RenderOptions& options, std::string& error);
bool ApplyReportOption(std::string_view value, RenderOptions& options, std::string& error);

// What the command line asks for, by the option that selects it.
enum class ProgramMode { Render, Compare, WriteScene, Draw };

// Whether --compare, --write-scene or --draw stands on the command line (--render
// selects the render mode and is looked for first).
bool IsCourseCommandLine(int argc, char** argv);

// The first option given that the mode has no use for, as a sentence;
// nothing when every option given belongs to the mode.
std::optional<std::string> OptionOutOfPlace(const RenderOptions& options, ProgramMode mode);

// With --scene: the scene file's values, except those that --vertices,
// --light and --colour give, which override their part of it wherever they
// stand. On a wrong file returns false and sets `error` to "FILE:LINE: what
// is wrong".
bool ApplySceneFile(RenderOptions& options, std::string& error);

// For the render mode, before anything else is done: refuses the options
// of the other modes, reads the scene file and enters the output folder.
// Returns the exit status when the program must end, having told why.
std::optional<int> PrepareRenderCourseOptions(RenderOptions& options);
