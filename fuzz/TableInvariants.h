// What must hold of the scene tables after every step, whatever the input.
#pragma once

#include <cstdint>

// Counts within their tables and within the work bounds, every outline
// entry from a real edge, with the z and intensity no stage writes there.
void RequireTablesConsistent();

// The ordered outline: no more points than were traced, at least one when
// any was, and rows that never go back up the screen.
void RequireScanlineOrder(std::int32_t tracedCount);
