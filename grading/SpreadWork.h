// Independent pieces of work spread over the cores this process may use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace grading {

// Runs work(0) .. work(count - 1), each once, on as many threads as the
// process may run on (its CPU affinity; no more than there are pieces, nor
// than `mostAtOnce`), and returns when all are done. Where no thread can be
// started the pieces run here, in order. A piece that throws stops the
// pieces not yet begun, and the exception is thrown again here. The pieces
// must not touch each other's data.
void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work,
    std::size_t mostAtOnce = SIZE_MAX);

}  // namespace grading
