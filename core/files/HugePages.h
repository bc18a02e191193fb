// Advice to the kernel about a large table that is about to be filled: a
// span table of a million entries is some 6,000 ordinary 4 KiB pages, each
// faulted in on its first write, and those faults cost more than filling
// the table does. Backed by 2 MiB pages, the table takes a dozen.
#pragma once

#include <cstddef>

namespace core {

// Asks for huge pages under [begin, begin + bytes), memory that has not
// been written yet. Only advice: where the system has none to give (or
// does not know the advice), nothing changes.
void AdviseHugePages(void* begin, std::size_t bytes);

}  // namespace core
