// The limits that keep one command from hanging or exhausting memory, and
// the checks that apply them before a stage touches any table or file.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneRefusal.h"

#include <cstdint>
#include <optional>

// The outline the tracer may produce, in points.
inline constexpr std::int64_t kMaxOutlinePoints = 100'000;

// The span entries one shading may produce.
inline constexpr std::int64_t kMaxSpanEntries = 16'777'216;

// From 2^53 on, adding 1 to a row no longer changes it and the tracer's row
// loop would never end.
inline constexpr double kMaxRowMagnitude = 9007199254740992.0;

// The points the tracer appends for one edge: floor(|dy|) + 1, except where
// rounding the row steps adds or drops one; those are counted exactly for
// every edge that could come near the limit.
std::int64_t OutlinePointsNeeded(double ya, double yb);

// The three edges of a triangle with these vertex rows together; the
// largest 64-bit number when that does not fit (a row that is not finite).
std::int64_t TriangleOutlinePointsNeeded(double y1, double y2, double y3);

// Refuses vertices whose rows are not finite numbers below 2^53 in
// magnitude, or whose outline would exceed kMaxOutlinePoints. Reads g_vertex.
std::optional<SceneRefusal> CheckOutlineBound();

// Refuses an ordered outline whose spans would exceed kMaxSpanEntries.
// Reads g_outline and g_outlineCount.
std::optional<SceneRefusal> CheckSpanBound();

// Makes room in g_spans for every span of the ordered outline before any
// entry is written, so that shading cannot run out of memory half-way;
// refuses the scene when the memory cannot be had. Changes no entry of any
// table. Reads g_outline and g_outlineCount.
std::optional<SceneRefusal> ReserveSpanTable();
