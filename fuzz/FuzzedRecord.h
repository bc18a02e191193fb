// The input record as the fuzzer fills it: fifteen reals read as raw bit
// patterns, and the ways a command may change one field afterwards.
#pragma once

#include "core/stages/Scene.h"
#include "fuzz/ByteReader.h"

#include <array>
#include <cstdint>

// The fields in record order, so a field can be named by its number.
inline constexpr std::array<double InputRecord::*, 15> kRecordFields = {
    &InputRecord::x1, &InputRecord::x2, &InputRecord::x3,
    &InputRecord::y1, &InputRecord::y2, &InputRecord::y3,
    &InputRecord::z1, &InputRecord::z2, &InputRecord::z3,
    &InputRecord::lx, &InputRecord::ly, &InputRecord::lz,
    &InputRecord::red, &InputRecord::green, &InputRecord::blue,
};

// The first fifteen reals of the input, in record order.
InputRecord ReadRecord(ByteReader& reader);

// The bytes a record is written as, for the seeds.
std::array<std::uint8_t, 8 * kRecordFields.size()> RecordBytes(const InputRecord& record);

// A value from a table of reals that sit on the edges the core cares about:
// zero of both signs, NaN, infinities, the 32-, 53- and 63-bit limits, the
// work bounds. Any byte picks one.
double SpecialReal(std::uint8_t choice);
