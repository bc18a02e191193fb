#include "grading/SpreadWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace grading {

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

void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work, std::size_t mostAtOnce)
{
    std::atomic<std::size_t> next{0};
    std::mutex failureGuard;
    std::exception_ptr failure;
    // A piece that throws (std::bad_alloc, most likely) stops the others
    // taking more; the first failure is thrown again here, on the caller's
    // thread, once every helper has ended.
    const auto takePieces = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureGuard);
                if (!failure)
                    failure = std::current_exception();
                next = count;
            }
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t threads = std::min({count, UsableCores(), std::max<std::size_t>(mostAtOnce, 1)});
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
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace grading
