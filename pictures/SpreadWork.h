// Independent pieces of work spread over the cores this process may use.
#pragma once

#include <cstddef>
#include <functional>

namespace pictures {

// Runs work(0) .. work(count - 1), each once, on as many threads as the
// process has cores (no more than there are pieces), and returns when all
// are done. Where no thread can be started the pieces run here, in order.
// The pieces must not touch each other's data.
void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace pictures
