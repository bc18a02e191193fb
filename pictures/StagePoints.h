// The pixels a stage file lists, read back from a student's file: each line
// of koncni.out ("number x y intensity") and of Tintrax.out ("x, y") is
// one point. A line that does not read as such a point is counted, never
// guessed at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
};

StagePoints ReadSpanPoints(const std::string& path);     // koncni.out
StagePoints ReadOutlinePoints(const std::string& path);  // Tintrax.out

// `fileName` inside `folder` ("dir/koncni.out"); a folder given with a
// trailing "/" keeps it single.
std::string PathInFolder(const std::string& folder, const char* fileName);
