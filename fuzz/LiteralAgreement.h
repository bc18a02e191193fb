// Holds the fast stages against their plain forms in core/literal: the
// quadratic selection written rule by rule, and one fprintf per line. Both
// forms must agree entry for entry and byte for byte.
#pragma once

#include "core/stages/Scene.h"

#include <cstdint>
#include <vector>

// The plain selection is quadratic and fprintf is slow, so only scenes up to
// these sizes are compared; larger ones are checked by the invariants alone.
inline constexpr std::int32_t kLiteralOutlineLimit = 1'000;
inline constexpr std::int32_t kLiteralSpanLimit = 20'000;

// Each compares the stage file just written with what the plain writer
// produces from the same tables. The plain writer replaces the file with
// its own (equal) bytes.
void RequireOutlineFileAsLiteral();
void RequireIntensityFileAsLiteral();
void RequireOrderFileAsLiteral();
void RequireSpanFileAsLiteral();

// Orders `traced` (the outline as the tracer left it) with the plain
// selection and requires the same table and count as g_outline and
// g_outlineCount now hold.
void RequireOrderAsLiteral(std::vector<ScanPoint> traced, std::int32_t tracedCount);
