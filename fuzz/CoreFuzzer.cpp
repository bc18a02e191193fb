// libFuzzer's entry point. An input is fifteen reals (the input record, as
// raw bit patterns) followed by a command sequence: the three commands of
// the program in any order and repetition, and two ways to change a field
// of the record between them. A command byte modulo 5 picks the command and
// the byte divided by 5, modulo 15, the field; a field change takes its new
// value from the eight bytes that follow (raw bits) or from the next byte
// (one of the special reals). An input that ends with the record runs
// input, show and shade once.
#include "core/stages/Scene.h"
#include "core/stages/SceneReset.h"
#include "core/stages/SpanLayout.h"
#include "core/stages/WorkBound.h"
#include "fuzz/ByteReader.h"
#include "fuzz/CheckedCommands.h"
#include "fuzz/FuzzedRecord.h"
#include "fuzz/StageFiles.h"

#include <cstddef>
#include <cstdint>

namespace {

enum class Command : std::uint8_t { Input, Show, Shade, SetFieldBits, SetFieldSpecial, Count };

// A sequence longer than this finds nothing a shorter one would not.
constexpr int kMaxCommands = 16;

// Shading the largest scene the span bound accepts takes a few seconds under
// the sanitizers and the fuzzer's instrumentation. An input may shade that
// much once; a sequence that would shade more ends before that command, so
// that no input comes near the time-out because of repetition alone.
constexpr std::int64_t kSpanEntriesPerInput = kMaxSpanEntries;

// Every input starts from the program's first moment: all tables zero and
// no stage file yet, whatever the previous input left.
void StartFresh()
{
    ResetScene();
    RemoveStageFiles();
}

// The span entries the next shading will build, or 0 when the span bound
// will refuse it.
std::int64_t ShadingWork()
{
    const std::int64_t needed = SpanEntriesNeeded(g_outline, g_outlineCount);
    return needed <= kMaxSpanEntries ? needed : 0;
}

// Runs the next command of the sequence; false when the sequence ends here.
bool RunCommand(ByteReader& reader, InputRecord& record, std::int64_t& spanEntriesBuilt)
{
    const std::uint8_t code = reader.NextByte();
    const auto command = static_cast<Command>(code % static_cast<std::uint8_t>(Command::Count));
    double InputRecord::*const field =
        kRecordFields[code / static_cast<std::uint8_t>(Command::Count) % kRecordFields.size()];
    switch (command) {
    case Command::Input:
        RunInputCommand(record);
        break;
    case Command::Show:
        RunShowCommand();
        break;
    case Command::Shade: {
        const std::int64_t work = ShadingWork();
        if (spanEntriesBuilt + work > kSpanEntriesPerInput)
            return false;
        spanEntriesBuilt += work;
        RunShadeCommand();
        break;
    }
    case Command::SetFieldBits:
        record.*field = reader.NextReal();
        break;
    case Command::SetFieldSpecial:
        record.*field = SpecialReal(reader.NextByte());
        break;
    case Command::Count:
        break;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartFresh();
    ByteReader reader(data, size);
    InputRecord record = ReadRecord(reader);
    g_input = &record;
    if (reader.AtEnd()) {
        RunInputCommand(record);
        RunShowCommand();
        RunShadeCommand();
    }
    std::int64_t spanEntriesBuilt = 0;
    for (int done = 0; done < kMaxCommands && !reader.AtEnd(); ++done) {
        if (!RunCommand(reader, record, spanEntriesBuilt))
            break;
    }
    g_input = nullptr;
    return 0;
}
