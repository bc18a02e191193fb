// --study and --student DIR: the window started with the study tools'
// menu, and with a student's folder to compare with.
#pragma once

#include "core/Result.h"

class CTintraxApp;

namespace launch {

// Takes --study and "--student DIR" (or "--student=DIR") out of the
// arguments, so the framework sees only its own, and tells the
// application. Fails with the exit status when the program must end here,
// having told why: a --student without its folder.
core::Result<void, int> TakeStudyStart(CTintraxApp& app, int& argc, char** argv);

}  // namespace launch
