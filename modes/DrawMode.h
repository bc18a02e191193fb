// `tintrax --draw DIR`: a student's koncni.out painted as the program
// paints its own picture, and on request the Tintrax.out outline, so that
// the student sees what the file draws.
#pragma once

#include "core/stages/Scene.h"

#include <ostream>
#include <string>

namespace modes {

struct DrawRequest {
    std::string folder;
    InputRecord scene;  // only its colour is used: the pens
    int width = 0;      // the client area
    int height = 0;
    std::string png;         // the shaded picture
    std::string outlinePng;  // empty: no outline picture
};

// Paints and saves the pictures asked for. What was painted, and what
// could not be (lines that are no point, points outside the client area),
// goes to `out`; a missing or unreadable file and a picture that could not
// be written go to `errors`. True when every picture asked for was written.
bool DrawFolder(const DrawRequest& request, std::ostream& out, std::ostream& errors);

}  // namespace modes
