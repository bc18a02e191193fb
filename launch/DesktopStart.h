// --desktop: the program started by the desktop, from its menu or by a
// file manager opening a scene file. The desktop entry runs
// "tintrax --desktop --scene -- %f": after "--" the file is the value of
// --scene whatever its name looks like ("--help", "a=b"), and the menu
// passes nothing for %f.
#pragma once

class CTintraxApp;

namespace launch {

// Takes --desktop out of the arguments and tells the application; a
// --scene (and "--") left last without its file goes too, so the menu's start is the
// plain one. Without --desktop the arguments stay as they are.
void TakeDesktopStart(CTintraxApp& app, int& argc, char** argv);

}  // namespace launch
