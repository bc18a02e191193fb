// The two course modes, both without a window and without Qt:
// `tintrax --compare DIR` checks a student's four stage files against the
// reference for the scene, and `tintrax --write-scene FILE` writes a scene
// file.
#pragma once

// Runs the mode the command line selects (IsCourseCommandLine) and returns
// its exit status (RenderExit).
int RunCourseMode(int argc, char** argv);
