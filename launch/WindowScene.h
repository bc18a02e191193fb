// `tintrax --scene FILE` without --render: the window starts with the
// scene of FILE, as if "Vnos podatkov" had been confirmed with its values.
#pragma once

#include "core/Result.h"

class CTintraxApp;

namespace launch {

// Takes "--scene FILE" (or "--scene=FILE", or "--scene -- FILE" for a file
// whose name reads as an option) out of the arguments, so the
// framework sees only its own, reads the file and hands the scene to `app`.
// Fails with the exit status when the program must end here, having told
// why: a wrong file (told as "FILE:LINE: what is wrong") or a missing name.
core::Result<void, int> TakeWindowScene(CTintraxApp& app, int& argc, char** argv);

}  // namespace launch
