// The render mode: the program's work without a display. It builds the same
// frame and view as the window on Qt's offscreen platform, stores the scene
// as the input command does, sends "Prikazi trikotnik" and "Sencenje"
// through the command routing, saves the client area as PNG and prints a
// summary.
#pragma once

class CTintraxApp;

namespace modes {

// Runs `tintrax --render ...` and returns its exit status (ExitStatus).
int RunRenderMode(CTintraxApp& app, int argc, char** argv);

}  // namespace modes
