#include "core/files/HugePages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace core {

void AdviseHugePages(void* begin, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    // The advice covers whole pages; the partial pages at either end stay
    // as they are.
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t start = (first + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (first + bytes) / pageSize * pageSize;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace core
