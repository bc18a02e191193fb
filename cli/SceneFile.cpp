/*
 * Reads a scene file into an InputRecord and writes one back as text. ReadSceneFile loads the file
 * within a size limit and passes its text to ParseSceneText, where a SceneReader takes it line by
 * line, notes on which line each key stood, and stops at the first error. SceneFileText goes
 * through the same kSceneFields table, so what it writes has the keys the reader wants. Reading
 * errors come back as text with the path at the start, and TellSceneFileError tells by that start
 * how to print them.
 */
#include "cli/SceneFile.h"

#include "cli/SceneFields.h"
#include "core/files/ReplacedFile.h"
#include "core/files/RetryingCalls.h"
#include "core/text/Blank.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "core/text/RealText.h"
#include "core/text/Tell.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace core;

namespace cli {

namespace {

// A scene file is a few lines; anything much larger is not one, and is not
// read into memory to find that out.
constexpr std::size_t kMaxSceneFileSize = 64 * 1024;

// The words of a line without its comment.
std::vector<std::string_view> Words(std::string_view line)
{
    // A # ends the line even inside a word: "light#1" gives the word light. Without one, find
    // returns npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

std::string KeyList()
{
    std::string list;
    for (std::size_t i = 0; i < kSceneFields.size(); ++i) {
        list += i == 0 ? "" : i + 1 == kSceneFields.size() ? " and " : ", ";
        list += kSceneFields[i].key;
    }
    return list;
}

const SceneField* FindKey(std::string_view name)
{
    for (const SceneField& key : kSceneFields)
        if (key.key == name)
            return &key;
    return nullptr;
}

// Parses one scene text. The line counter and the lines of the keys are kept between lines and not
// reset, so each text needs a reader of its own, as ParseSceneText makes.
class SceneReader {
public:
    explicit SceneReader(std::string path)
        : m_path(std::move(path))
    {
    }

    Result<InputRecord> Read(std::string_view text)
    {
        std::string error;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t newline = text.find('\n', start);
            // On a last line without a newline the count is npos, which takes the rest of the
            // text.
            std::string_view line = text.substr(start, newline == std::string_view::npos ? newline : newline - start);
            // A file saved with "\r\n" line ends reads the same.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            ++m_line;
            if (!ReadLine(line, error))
                return Fail(error);
            start = newline == std::string_view::npos ? text.size() : newline + 1;
        }
        for (std::size_t i = 0; i < kSceneFields.size(); ++i) {
            if (m_lineOfKey[i] == 0) {
                return Fail(At(std::max(m_line, 1)) + "the scene has no " + std::string(kSceneFields[i].key)
                    + " line; a scene file needs one line for each of " + KeyList() + ".");
            }
        }
        return m_input;
    }

private:
    // "FILE:LINE: ", as editors find the place, with the path escaped.
    std::string At(int line) const { return PlaceForMessage(m_path, line) + " "; }

    bool ReadLine(std::string_view line, std::string& error)
    {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            return true;
        const SceneField* key = FindKey(words[0]);
        if (key == nullptr) {
            error = At(m_line) + "unknown key " + QuotedForMessage(words[0]) + "; the keys are " + KeyList() + ".";
            return false;
        }
        const auto index = static_cast<std::size_t>(key - kSceneFields.data());
        if (m_lineOfKey[index] != 0) {
            error = At(m_line) + std::string(key->key) + " is given a second time; the first is on line "
                + std::to_string(m_lineOfKey[index]) + ".";
            return false;
        }
        if (words.size() != 4) {
            error = At(m_line) + std::string(key->key) + " needs 3 numbers, not " + std::to_string(words.size() - 1)
                + ".";
            return false;
        }
        std::array<double, 3> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Result<double> value = ReadReal(words[i + 1]);
            if (value.Failed()) {
                error = At(m_line) + std::string(key->key) + ": " + QuotedForMessage(words[i + 1]) + " " + value.Why() + ".";
                return false;
            }
            if (index == kColourField && !IsColourPercent(*value)) {
                error = At(m_line) + std::string(key->key) + ": " + ColourRangeMessage(QuotedForMessage(words[i + 1]))
                    + ".";
                return false;
            }
            values[i] = *value;
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            m_input.*key->members[i] = values[i];
        // m_line is at least 1 here, so a stored line cannot be mistaken for the 0 of a key not
        // seen.
        m_lineOfKey[index] = m_line;
        return true;
    }

    std::string m_path;
    int m_line = 0;
    std::array<int, kSceneFields.size()> m_lineOfKey{};  // 0: not seen yet
    // Read returns it only once all five keys were seen, so every member the table names has been
    // set from the file.
    InputRecord m_input;
};

// Reads the whole of a plain file of at most kMaxSceneFileSize bytes into
// `text`; returns why it could not.
std::optional<std::string> ReadSmallFile(const std::string& path, std::string& text)
{
    const OpenedForReading file = OpenPlainFileForReading(path);
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return file.why;
    const int descriptor = file.descriptor;
    std::optional<std::string> reason;
    // Refusing by size skips the loop but not the close below, so the descriptor is released on
    // each way out from here.
    if (file.status.st_size > static_cast<off_t>(kMaxSceneFileSize))
        reason = "larger than " + std::to_string(kMaxSceneFileSize / 1024) + " KiB, too large for a scene file";
    // The buffer is the limit too: a file that grows after its size was taken still gives at most
    // 65536 bytes.
    text.assign(kMaxSceneFileSize, '\0');
    std::size_t size = 0;
    while (!reason.has_value() && size < text.size()) {
        const ssize_t got = ReadRetrying(descriptor, text.data() + size, text.size() - size);
        if (got < 0)
            reason = std::strerror(errno);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    // Cuts off the zero bytes that were never read into, which would otherwise be parsed as part
    // of the scene.
    text.resize(size);
    close(descriptor);
    return reason;
}

// How the error of a file that cannot be read begins.
std::string UnreadableFileStart(const std::string& path)
{
    // ReadSceneFile builds its error with this and TellSceneFileError recognises it by the same
    // text, so both must go on using it.
    return PathForMessage(path) + ": cannot be read: ";
}

}  // namespace

Result<InputRecord> ReadSceneFile(const std::string& path)
{
    std::string text;
    if (const auto reason = ReadSmallFile(path, text))
        return Fail(UnreadableFileStart(path) + *reason + ".");
    return ParseSceneText(text, path);
}

void TellSceneFileError(const std::string& path, const std::string& error)
{
    // A parse error starts with FILE:LINE instead and is printed bare, so that the place stays at
    // the start of the line.
    if (error.starts_with(UnreadableFileStart(path)))
        Tell(error);
    else
        std::cerr << error << "\n";
}

Result<InputRecord> ParseSceneText(std::string_view text, const std::string& path)
{
    return SceneReader(path).Read(text);
}

std::string SceneFileText(const InputRecord& input)
{
    std::string text = "# Tintrax scene: the triangle's three vertices (x y z, in client pixels),\n"
                       "# the point light (x y z) and the colour of the brightest pen (red green\n"
                       "# blue, in percent).\n";
    // Each number in the shortest text that reads back as exactly that
    // number, so that a scene written is the same scene when read.
    for (const SceneField& field : kSceneFields) {
        std::string line(field.key);
        // Pads the key to 8 columns: vertex1 gets one blank, light three. A key of 8 letters or
        // more would lose the blank that parts it from the first number.
        line.resize(8, ' ');
        for (std::size_t i = 0; i < field.members.size(); ++i) {
            if (i > 0)
                line += ' ';
            line += ShortestRealText(input.*field.members[i]);
        }
        text += line;
        text += '\n';
    }
    return text;
}

Result<void, FileError> WriteSceneFile(const std::string& path, const InputRecord& input)
{
    return ReplaceWholeFile(path, SceneFileText(input));
}

}  // namespace cli
