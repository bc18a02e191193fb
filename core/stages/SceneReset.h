// Puts every scene table back to its state at program start: all zero and
// empty. The tables are the program's globals, so whoever runs the stages
// more than once in one process (the tests, the fuzzer) starts each run
// from here, whatever the previous run left.
#pragma once

void ResetScene();
