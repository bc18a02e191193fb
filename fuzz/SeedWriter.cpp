// Writes the checked-in seed corpus into the current directory: small
// scenes that start the fuzzer on every path the core has, and scenes on
// both sides of each work bound. Run from fuzz/corpus to regenerate it.
#include "fuzz/FuzzedRecord.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

using Limits = std::numeric_limits<double>;

// Command bytes; see CoreFuzzer.cpp.
constexpr std::uint8_t kInput = 0;
constexpr std::uint8_t kShow = 1;
constexpr std::uint8_t kShade = 2;

struct Seed {
    const char* name;
    InputRecord record;
    std::vector<std::uint8_t> commands;  // none: input, show and shade once
};

// A record from three vertices (x, y), the light and a white ramp.
InputRecord Triangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    InputRecord record;
    record.x1 = x1;
    record.y1 = y1;
    record.x2 = x2;
    record.y2 = y2;
    record.x3 = x3;
    record.y3 = y3;
    record.lx = 130;
    record.ly = 270;
    record.lz = 75;
    record.red = record.green = record.blue = 100;
    return record;
}

InputRecord AllFields(double value)
{
    InputRecord record;
    for (double InputRecord::*field : kRecordFields)
        record.*field = value;
    return record;
}

std::vector<Seed> Seeds()
{
    const double nan = Limits::quiet_NaN();
    const double inf = Limits::infinity();
    return {
        {"default-scene", Triangle(300, 100, 150, 250, 450, 250), {}},
        {"default-scene-repeated", Triangle(300, 100, 150, 250, 450, 250),
            {kInput, kShow, kShade, kShade, kShow, kShow, kShade}},
        {"all-zero", InputRecord{}, {}},
        {"shade-before-show", Triangle(300, 100, 150, 250, 450, 250), {kShade, kInput, kShade, kShow}},
        {"horizontal-edge-1", Triangle(100, 100, 300, 100, 200, 250), {}},
        {"horizontal-edge-2", Triangle(200, 250, 100, 100, 300, 100), {}},
        {"horizontal-edge-3", Triangle(100, 100, 200, 250, 300, 100), {}},
        {"coincident-two", Triangle(100, 100, 100, 100, 200, 250), {}},
        {"coincident-three", Triangle(50, 50, 50, 50, 50, 50), {}},
        {"thin-triangle", Triangle(39, 16, 47, 22, 50, 44), {}},
        {"nan-everywhere", AllFields(nan), {}},
        {"negative-nan-row", Triangle(300, -nan, 150, 250, 450, 250), {}},
        {"infinite-column", Triangle(inf, 100, 150, 250, -inf, 250), {}},
        {"infinite-row", Triangle(300, 100, 150, inf, 450, 250), {}},
        {"huge-columns", Triangle(1e300, 100, -1.7e308, 250, 3.0e9, 250), {}},
        {"negative-zero", AllFields(-0.0), {}},
        {"denormal-rows", Triangle(5e-324, -5e-324, 1, 2.2e-308, -1, 1), {}},
        {"negative-rows", Triangle(-0.5, -0.5, -10.7, 3, 10.51, 3), {}},
        {"wrapped-columns", Triangle(2147483647.0, 0, -2147483649.0, 3, 4294967296.0, 3), {}},
        // 49,999 + 1 + 49,999 points: one below the outline bound, then one
        // above it.
        {"tall-under-outline-bound", Triangle(0, 0, 0, 49998, 3, 49998), {}},
        {"tall-over-outline-bound", Triangle(0, 0, 0, 49999, 3, 49999), {}},
        // Rows just below 2^53, the last the tracer can step through.
        {"rows-near-2-to-53", Triangle(0, 9007199254740989.0, 5, 9007199254740991.0, 9, 9007199254740990.5), {}},
        // Rows across 2^52: from 2^52 - 0.5 the next row rounds to 2^52, one
        // point more than the difference of the rows says. Small, then with
        // an outline the difference puts at 99,999 points.
        {"rows-across-2-to-52", Triangle(0, 4503599627370495.5, 5, 4503599627370497.0, 9, 4503599627370497.0), {}},
        {"rows-across-2-to-52-at-outline-bound",
            Triangle(0, 4503599627370495.5 - 49997, 5, 4503599627370497.0, 9, 4503599627370497.0), {}},
        // One row pair from column -8388607 to 8388608: 16,777,216 span
        // entries, the span bound exactly, then one more.
        {"wide-at-span-bound", Triangle(0, 0, -16777214, 2, 16777216, 2), {}},
        {"wide-over-span-bound", Triangle(0, 0, -16777216, 2, 16777216, 2), {}},
    };
}

bool WriteSeed(const Seed& seed)
{
    std::FILE* file = std::fopen(seed.name, "wb");
    if (!file)
        return false;
    const auto record = RecordBytes(seed.record);
    bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    written = written && std::fwrite(seed.commands.data(), 1, seed.commands.size(), file) == seed.commands.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main()
{
    for (const Seed& seed : Seeds()) {
        if (!WriteSeed(seed)) {
            std::fprintf(stderr, "Could not write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}
