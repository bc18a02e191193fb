// The pixels a stage file lists, read back from a student's file: each line
// of koncni.out ("number x y intensity") and of Tintrax.out ("x, y") is
// one point. A line that does not read as such a point is counted, never
// guessed at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {
struct OpenedForReading;
}

namespace pictures {

// One listed pixel; an outline point has intensity 0, which paints black.
struct PenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    double intensity = 0.0;
};

struct StagePoints {
    enum class State { Read, Missing, Unreadable };

    State state = State::Read;
    std::string reason;  // with Unreadable: why the file could not be read
    std::vector<PenPoint> points;  // in the file's order
    std::int64_t lines = 0;
    std::int64_t unreadableLines = 0;
    std::int64_t firstUnreadableLine = 0;  // 0 when every line was read
    std::int64_t bytesRead = 0;
    bool readInFull = true;  // false: reading stopped at the limit, and the file goes on
};

// A point's line is "number x y intensity" of a few dozen bytes; this is
// room for any of them.
inline constexpr std::int64_t kPointLineBytes = 64;

// How far a stage file of the points of a client area is read: twice what
// one line for each of its pixels takes, and a mebibyte. A longer file
// lists no point that the picture could still show, and a sparse file of an
// exabyte, or one that never ends, cannot stall a run.
std::int64_t PointFileReadLimit(int width, int height);

// The points of a student's file, which is not followed when it is a
// symbolic link, read no further than `mostBytes`.
StagePoints ReadSpanPoints(const std::string& path, std::int64_t mostBytes);     // koncni.out
StagePoints ReadOutlinePoints(const std::string& path, std::int64_t mostBytes);  // Tintrax.out
// The same of a file the caller has opened where it found it; the
// descriptor is taken.
StagePoints ReadSpanPoints(const core::OpenedForReading& file, std::int64_t mostBytes);
StagePoints ReadOutlinePoints(const core::OpenedForReading& file, std::int64_t mostBytes);

}  // namespace pictures
