// A libFuzzer target over the scene files, which come from outside: any
// bytes are read as a scene file's text. A text that is refused is told in
// a message that shows no byte a terminal would obey; a text that is read
// is written back as --write-scene writes it, and what is written reads
// back as the very same scene.
#include "cli/SceneFields.h"
#include "cli/SceneFile.h"
#include "fuzz/Require.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace cli;

namespace {

// A byte a terminal would take as a command rather than show: a C0 control
// or DEL. (The escaping spells out the C1 controls and the rest as well;
// those bytes can also stand in plain UTF-8 text, so they are not checked
// here byte by byte.)
bool HoldsControlBytes(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return true;
    }
    return false;
}

bool SameScene(const InputRecord& a, const InputRecord& b)
{
    for (const SceneField& field : kSceneFields)
        for (double InputRecord::*member : field.members)
            if (!(a.*member == b.*member))
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The path is part of every message; one with a control byte checks
    // that it is escaped too.
    const std::string path = "fuzzed\x1b.scene";
    const core::Result<InputRecord> scene = ParseSceneText(text, path);
    if (scene.Failed()) {
        Require(!scene.Why().empty(), "a refused scene file is told why");
        Require(!HoldsControlBytes(scene.Why()), "a refusal shows no control byte");
        return 0;
    }
    const std::string written = SceneFileText(*scene);
    const core::Result<InputRecord> reread = ParseSceneText(written, path);
    Require(reread.Ok(), "a written scene file is read back");
    Require(SameScene(*scene, *reread), "a written scene reads back as the same scene");
    Require(SceneFileText(*reread) == written, "a scene is written the same each time");
    return 0;
}
