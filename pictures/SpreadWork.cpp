#include "pictures/SpreadWork.h"

#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace pictures {

namespace {

// The cores the process may run on, which taskset or a container can make
// fewer than the machine has.
std::size_t UsableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return static_cast<std::size_t>(CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    const auto takePieces = [&next, count, &work] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    const std::size_t threads = std::min(count, UsableCores());
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(takePieces);
        } catch (const std::system_error&) {
            break;  // fewer helpers, or none: this thread takes what is left
        }
    }
    takePieces();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace pictures
