/*
 * Reads a scene from a small text file and writes one back in the same form. For reading,
 * ReadSmallFile loads the bytes within a size limit, then SceneReader goes through them line by
 * line, splits each line into words and stores three numbers per key. Both directions use the
 * table kSceneKeys, so the keys and the fields they fill cannot drift apart. Reading stops at the
 * first error, which is given as one sentence with the file and, for wrong content, the line.
 */
#include "cli/SceneFile.h"

#include "core/files/StageFile.h"
#include "core/text/MessageText.h"
#include "framework/RealText.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scene file is a few lines; anything much larger is not one, and is not
// read into memory to find that out.
constexpr std::size_t kMaxSceneFileSize = 64 * 1024;

constexpr double kMinPercent = 0.0;
constexpr double kMaxPercent = 100.0;

// The five keys in the order they are written, with where their three
// numbers go in the record.
struct SceneKey {
    std::string_view name;
    double InputRecord::*first;
    double InputRecord::*second;
    double InputRecord::*third;
};

// The order here is the order of writing, of the list in messages and of the search for missing
// keys. A key's position is also its index in SceneReader::m_lineOfKey.
constexpr std::array<SceneKey, 5> kSceneKeys{{
    {"vertex1", &InputRecord::x1, &InputRecord::y1, &InputRecord::z1},
    {"vertex2", &InputRecord::x2, &InputRecord::y2, &InputRecord::z2},
    {"vertex3", &InputRecord::x3, &InputRecord::y3, &InputRecord::z3},
    {"light", &InputRecord::lx, &InputRecord::ly, &InputRecord::lz},
    {"colour", &InputRecord::red, &InputRecord::green, &InputRecord::blue},
}};

// The position of "colour" in kSceneKeys. It must change with the table, or the percentage check
// would fall on another key.
constexpr std::size_t kColourKey = 4;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words of a line without its comment.
std::vector<std::string_view> Words(std::string_view line)
{
    // Without a "#" find gives npos and the whole line is kept. A "#" inside a word starts a
    // comment too, so "0#top" is read as "0".
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        // Blanks at the end of a line leave start at its end, and this test keeps them from adding
        // an empty word.
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

std::string KeyList()
{
    std::string list;
    for (std::size_t i = 0; i < kSceneKeys.size(); ++i) {
        // Gives "vertex1, vertex2, vertex3, light and colour": nothing before the first name, "
        // and " before the last, a comma before the others.
        list += i == 0 ? "" : i + 1 == kSceneKeys.size() ? " and " : ", ";
        list += kSceneKeys[i].name;
    }
    return list;
}

const SceneKey* FindKey(std::string_view name)
{
    for (const SceneKey& key : kSceneKeys)
        if (key.name == name)
            return &key;
    return nullptr;
}

// Holds the state of one pass over one text: the line number, the keys already seen and the values
// so far. Nothing resets it, so each text needs a new reader.
class SceneReader {
public:
    explicit SceneReader(std::string path)
        : m_path(std::move(path))
    {
    }

    std::optional<InputRecord> Read(std::string_view text, std::string& error)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t newline = text.find('\n', start);
            std::string_view line = text.substr(start, newline == std::string_view::npos ? newline : newline - start);
            // A file saved with "\r\n" line ends reads the same.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            // Counted before the line is read, so lines are numbered from 1 and 0 is free to mean
            // "not seen" in m_lineOfKey. Blank and comment lines count too.
            ++m_line;
            if (!ReadLine(line, error))
                return std::nullopt;
            // A newline at the very end leaves start at the text's size, so no extra empty line is
            // counted.
            start = newline == std::string_view::npos ? text.size() : newline + 1;
        }
        for (std::size_t i = 0; i < kSceneKeys.size(); ++i) {
            if (m_lineOfKey[i] == 0) {
                error = At(std::max(m_line, 1)) + "the scene has no " + std::string(kSceneKeys[i].name)
                    + " line; a scene file needs one line for each of " + KeyList() + ".";
                return std::nullopt;
            }
        }
        return m_input;
    }

private:
    std::string At(int line) const { return m_path + ":" + std::to_string(line) + ": "; }

    bool ReadLine(std::string_view line, std::string& error)
    {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            return true;
        const SceneKey* key = FindKey(words[0]);
        if (key == nullptr) {
            error = At(m_line) + "unknown key " + QuotedForMessage(words[0]) + "; the keys are " + KeyList() + ".";
            return false;
        }
        // FindKey returns a pointer into kSceneKeys, so the difference from its start is the key's
        // index.
        const auto index = static_cast<std::size_t>(key - kSceneKeys.data());
        if (m_lineOfKey[index] != 0) {
            error = At(m_line) + std::string(key->name) + " is given a second time; the first is on line "
                + std::to_string(m_lineOfKey[index]) + ".";
            return false;
        }
        // The key itself is one of the words: "light 130 270" has three, and the message says 2
        // numbers.
        if (words.size() != 4) {
            error = At(m_line) + std::string(key->name) + " needs 3 numbers, not " + std::to_string(words.size() - 1)
                + ".";
            return false;
        }
        std::array<double, 3> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::optional<double> value = ParseDialogReal(words[i + 1]);
            if (!value.has_value()) {
                error = At(m_line) + std::string(key->name) + ": " + QuotedForMessage(words[i + 1]) + " is not a finite number.";
                return false;
            }
            // Only the colour has a range; coordinates may be negative or large.
            if (index == kColourKey && (*value < kMinPercent || *value > kMaxPercent)) {
                error = At(m_line) + "colour: each percentage must lie between 0 and 100, not "
                    + QuotedForMessage(words[i + 1]) + ".";
                return false;
            }
            values[i] = *value;
        }
        // The record is touched only after all three numbers have passed. The arrow binds tighter
        // than ".*", so the member pointer is fetched from the key first and then applied to
        // m_input.
        m_input.*key->first = values[0];
        m_input.*key->second = values[1];
        m_input.*key->third = values[2];
        m_lineOfKey[index] = m_line;
        return true;
    }

    std::string m_path;
    int m_line = 0;
    std::array<int, kSceneKeys.size()> m_lineOfKey{};  // 0: not seen yet
    InputRecord m_input;
};

// Reads the whole of a plain file of at most kMaxSceneFileSize bytes into
// `text`; returns why it could not. Without blocking, so that a named pipe
// given by mistake is refused rather than waited on.
std::optional<std::string> ReadSmallFile(const std::string& path, std::string& text)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::strerror(errno);
    struct stat status {};
    std::optional<std::string> reason;
    // The checks use the open descriptor, not the path, so they concern the same file that is read
    // below.
    if (fstat(descriptor, &status) != 0)
        reason = std::strerror(errno);
    else if (!S_ISREG(status.st_mode))
        reason = "not a plain file";
    else if (status.st_size > static_cast<off_t>(kMaxSceneFileSize))
        reason = "larger than " + std::to_string(kMaxSceneFileSize / 1024) + " KiB, too large for a scene file";
    // The buffer has the full permitted size, so even a file that grows after the size check
    // cannot bring in more than that.
    text.assign(kMaxSceneFileSize, '\0');
    std::size_t size = 0;
    while (!reason.has_value() && size < text.size()) {
        const ssize_t got = read(descriptor, text.data() + size, text.size() - size);
        // A read interrupted by a signal is tried again; it is not an error of the file.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            reason = std::strerror(errno);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    // Cuts off the unused zero bytes, which would otherwise be read as part of the scene. After a
    // refusal above, size is 0 and the text ends up empty.
    text.resize(size);
    close(descriptor);
    return reason;
}

}  // namespace

std::optional<InputRecord> ReadSceneFile(const std::string& path, std::string& error)
{
    std::string text;
    if (const auto reason = ReadSmallFile(path, text)) {
        error = path + ": cannot be read: " + *reason + ".";
        return std::nullopt;
    }
    return SceneReader(path).Read(text, error);
}

std::string SceneFileText(const InputRecord& input)
{
    std::string text = "# Tintrax scene: the triangle's three vertices (x y z, in client pixels),\n"
                       "# the point light (x y z) and the colour of the brightest pen (red green\n"
                       "# blue, in percent).\n";
    for (const SceneKey& key : kSceneKeys) {
        std::string line(key.name);
        // Pads the key so that the numbers line up: "vertex1" gets one blank, "light" three. A key
        // of eight or more letters would lose the blank that separates it from its first number.
        line.resize(8, ' ');
        line += FormatDialogReal(input.*key.first) + " " + FormatDialogReal(input.*key.second) + " "
            + FormatDialogReal(input.*key.third) + "\n";
        text += line;
    }
    return text;
}

std::optional<FileError> WriteSceneFile(const std::string& path, const InputRecord& input)
{
    // Append only hands over the text; the outcome is what Commit returns, and it goes to the
    // caller unchanged.
    StageFile file(path);
    file.Append(SceneFileText(input));
    return file.Commit();
}
