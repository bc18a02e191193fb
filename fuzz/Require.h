// A broken promise of the core ends the run at once. The line names the
// promise; libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>

inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    __builtin_trap();
}
