// The fifteen values of a scene as five groups of three, in the order a
// scene file writes them, with the key each has there and where its
// numbers go in the input record. The scene file, the command line's
// --vertices, --light and --colour, and a scene file's values overridden by
// them all go by this one table.
#pragma once

#include "core/stages/BuiltInScene.h"
#include "core/stages/Scene.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

struct SceneField {
    std::string_view key;
    std::array<double InputRecord::*, 3> members;
};

inline constexpr std::array<SceneField, 5> kSceneFields{{
    {"vertex1", {&InputRecord::x1, &InputRecord::y1, &InputRecord::z1}},
    {"vertex2", {&InputRecord::x2, &InputRecord::y2, &InputRecord::z2}},
    {"vertex3", {&InputRecord::x3, &InputRecord::y3, &InputRecord::z3}},
    {"light", {&InputRecord::lx, &InputRecord::ly, &InputRecord::lz}},
    {"colour", {&InputRecord::red, &InputRecord::green, &InputRecord::blue}},
}};

// Where each scene option's numbers go: the fields from `first` on, three
// numbers each.
struct SceneOptionFields {
    std::string_view option;
    std::size_t first;
    std::size_t count;
};

inline constexpr std::array<SceneOptionFields, 3> kSceneOptionFields{{
    {"--vertices", 0, 3},
    {"--light", 3, 1},
    {"--colour", 4, 1},
}};

inline constexpr std::size_t kColourField = 4;

// The entry of kSceneOptionFields for `option`, one of its options.
const SceneOptionFields& SceneOptionFieldsOf(std::string_view option);

// Copies the fields [first, first + count) from `from` into `to`.
void CopySceneFields(const InputRecord& from, InputRecord& to, std::size_t first, std::size_t count);

// "each percentage must lie between 0 and 100, not SHOWN": why a colour
// value outside kMinColourPercent..kMaxColourPercent is refused.
std::string ColourRangeMessage(std::string_view shown);

}  // namespace cli
