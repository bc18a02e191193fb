/*
 * Checks results of the fast stages against the plain forms, both as files and as the ordered
 * table in memory. The file checks share one helper, which reads the file, lets the plain writer
 * replace it and compares the two contents. The order check runs the plain selection on its own
 * copy and compares that with the scene tables. A mismatch ends the run through Require.
 */
#include "fuzz/LiteralAgreement.h"

#include "core/literal/LiteralStages.h"
#include "core/literal/ScanlineOrderingLiteral.h"
#include "fuzz/Require.h"
#include "fuzz/StageFiles.h"

#include <bit>
#include <functional>

using namespace core;

namespace {

bool SamePoint(const ScanPoint& a, const ScanPoint& b)
{
    return std::bit_cast<std::uint64_t>(a.intensity) == std::bit_cast<std::uint64_t>(b.intensity) && a.x == b.x
        && a.y == b.y && a.z == b.z && a.edge == b.edge;
}

void RequireSameBytes(const char* name, const std::function<bool()>& writeLiteral, const char* promise)
{
    // Must be read before writeLiteral runs, which replaces the file under the same name.
    const auto fast = ReadWholeFile(name);
    Require(fast.has_value(), "a stage file just written can be read back");
    Require(writeLiteral(), "the plain writer can write its file");
    const auto literal = ReadWholeFile(name);
    Require(literal.has_value(), "the plain writer's file can be read back");
    Require(*fast == *literal, promise);
}

}  // namespace

void RequireOutlineFileAsLiteral()
{
    RequireSameBytes(kOutlineFile, WriteOutlineFileLiteral, "Tintrax.out is byte for byte what fprintf writes");
}

void RequireIntensityFileAsLiteral()
{
    RequireSameBytes(kIntensityFile, WriteIntensityFileLiteral, "int1.out is byte for byte what fprintf writes");
}

void RequireOrderFileAsLiteral()
{
    RequireSameBytes(kOrderFile, [] { return WriteOrderFileLiteral(g_outline, g_outlineCount); },
        "test.out is byte for byte what fprintf writes");
}

void RequireSpanFileAsLiteral()
{
    RequireSameBytes(kSpanFile, WriteSpanFileLiteral, "koncni.out is byte for byte what fprintf writes");
}

void RequireOrderAsLiteral(std::vector<ScanPoint> traced, std::int32_t tracedCount)
{
    std::int32_t count = tracedCount;
    OrderOutlineLiteral(traced, count);
    Require(count == g_outlineCount, "the fast ordering keeps as many points as the plain selection");
    // Runs over the whole table, so entries beyond the count must match too.
    for (std::size_t i = 0; i < traced.size(); ++i)
        Require(SamePoint(traced[i], g_outline[i]), "the fast ordering gives the plain selection's table");
}
