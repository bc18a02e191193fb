// The window's options are taken out of the command line before Qt and the
// framework see it, so that neither mistakes one for an option of its own
// or for a document to open.
#pragma once

namespace launch {

// Drops `count` arguments from `at` on, keeping argv's closing null.
void RemoveArguments(int& argc, char** argv, int at, int count);

}  // namespace launch
