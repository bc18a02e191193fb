#include "core/comparison/StageFileComparison.h"

#include "core/text/MessageText.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large enough that the system is asked a few dozen times for a file of
// tens of megabytes, as the stage files are written.
constexpr std::size_t kReadBufferSize = std::size_t{1} << 20;

// A line for the report: quoted and escaped as every value in a message,
// cut at kShownValueLength bytes.
std::string Shown(std::string_view line)
{
    return QuotedForMessage(line);
}

}  // namespace

// The found file, a line at a time. A line longer than the buffer is kept
// only as far as the buffer reaches; the rest of it is skipped.
class FoundFileReader {
public:
    explicit FoundFileReader(int descriptor)
        : m_descriptor(descriptor)
        , m_buffer(new char[kReadBufferSize])
    {
    }

    ~FoundFileReader() { close(m_descriptor); }

    FoundFileReader(const FoundFileReader&) = delete;
    FoundFileReader& operator=(const FoundFileReader&) = delete;

    struct Line {
        std::string_view text;  // without the "\n"
        bool ended = true;      // a "\n" followed it
    };

    // The next line, valid until the next call; nothing at the end of the file.
    std::optional<Line> Next()
    {
        for (;;) {
            if (const char* newline = Find()) {
                const Line line{std::string_view(m_start, static_cast<std::size_t>(newline - m_start)), true};
                m_start = newline + 1;
                return line;
            }
            if (m_start == m_buffer.get() && m_end == m_buffer.get() + kReadBufferSize) {
                // A line as long as the whole buffer: keep it so, drop the rest.
                const Line line{std::string_view(m_start, kReadBufferSize), true};
                SkipRestOfLine();
                return line;
            }
            if (!Fill()) {
                if (m_start == m_end)
                    return std::nullopt;
                const Line line{std::string_view(m_start, static_cast<std::size_t>(m_end - m_start)), false};
                m_start = m_end;
                return line;
            }
        }
    }

    // Why reading stopped early, or an empty text.
    const std::string& Error() const { return m_error; }

private:
    const char* Find() const
    {
        return static_cast<const char*>(std::memchr(m_start, '\n', static_cast<std::size_t>(m_end - m_start)));
    }

    // Moves what is left to the front and reads more after it; false at the
    // end of the file or on an error.
    bool Fill()
    {
        const auto left = static_cast<std::size_t>(m_end - m_start);
        std::memmove(m_buffer.get(), m_start, left);
        m_start = m_buffer.get();
        m_end = m_buffer.get() + left;
        if (m_atEnd)
            return false;
        ssize_t got = 0;
        do {
            got = read(m_descriptor, m_end, kReadBufferSize - left);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            m_atEnd = true;
            if (got < 0)
                m_error = std::strerror(errno);
            return false;
        }
        m_end += got;
        return true;
    }

    void SkipRestOfLine()
    {
        m_start = m_end;
        for (;;) {
            if (const char* newline = Find()) {
                m_start = newline + 1;
                return;
            }
            m_start = m_end;
            if (!Fill())
                return;
        }
    }

    int m_descriptor;
    std::unique_ptr<char[]> m_buffer;
    const char* m_start = m_buffer.get();
    char* m_end = m_buffer.get();
    bool m_atEnd = false;
    std::string m_error;
};

StageFileComparison::StageFileComparison(
    std::string fileName, const std::string& path, double tolerance, LineMeaning meaning)
    : m_tolerance(tolerance)
    , m_meaning(std::move(meaning))
{
    m_result.fileName = std::move(fileName);
    // Without blocking, so that a named pipe in the file's place cannot
    // hold the comparison up; it is refused below as not a plain file.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        m_result.outcome = errno == ENOENT ? FileComparison::Outcome::Missing : FileComparison::Outcome::Unreadable;
        m_result.unreadableReason = std::strerror(errno);
        return;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        m_result.outcome = FileComparison::Outcome::Unreadable;
        m_result.unreadableReason = "not a plain file";
        return;
    }
    m_found = std::make_unique<FoundFileReader>(descriptor);
}

StageFileComparison::~StageFileComparison() = default;

void StageFileComparison::Expect(std::string_view text)
{
    if (!m_partialLine.empty()) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            m_partialLine += text;
            return;
        }
        m_partialLine += text.substr(0, newline);
        CompareExpectedLine(m_partialLine);
        m_partialLine.clear();
        text.remove_prefix(newline + 1);
    }
    while (!text.empty()) {
        const auto* newline = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        if (newline == nullptr) {
            m_partialLine = text;
            return;
        }
        const auto length = static_cast<std::size_t>(newline - text.data());
        CompareExpectedLine(text.substr(0, length));
        text.remove_prefix(length + 1);
    }
}

void StageFileComparison::CompareExpectedLine(std::string_view expected)
{
    const std::int64_t line = ++m_result.expectedLines;
    if (!m_found)
        return;
    const std::optional<FoundFileReader::Line> found =
        m_result.missingLines > 0 ? std::nullopt : m_found->Next();
    if (!found.has_value()) {
        if (m_result.missingLines++ == 0)
            m_result.firstMissingMeaning = m_meaning(line);
        return;
    }
    std::string_view text = found->text;
    if (text.ends_with('\r') && !expected.ends_with('\r')) {
        if (m_result.crlfLines++ == 0)
            m_result.firstCrlfLine = line;
        text.remove_suffix(1);
    }
    if (text == expected) {
        // The same text without its line end differs all the same.
        if (!found->ended)
            m_result.lastLineUnended = true;
        return;
    }
    // Without a tolerance any other byte is a difference; only the lines
    // shown need to be told apart.
    if (m_tolerance == 0.0 && m_result.differentLines >= static_cast<std::int64_t>(kShownDifferences)) {
        ++m_result.differentLines;
        return;
    }
    if (auto difference = CompareLine(expected, text, m_tolerance))
        NoteDifference(expected, text, std::move(*difference));
    else if (!found->ended)
        m_result.lastLineUnended = true;
}

void StageFileComparison::NoteDifference(std::string_view expected, std::string_view found, LineDifference difference)
{
    const std::int64_t line = m_result.expectedLines;
    if (m_result.differentLines++ < static_cast<std::int64_t>(kShownDifferences))
        m_result.shown.push_back({line, m_meaning(line), Shown(expected), Shown(found), std::move(difference)});
}

FileComparison StageFileComparison::Finish()
{
    if (!m_partialLine.empty()) {
        // The stages end every line; this only keeps a cut piece from being lost.
        CompareExpectedLine(m_partialLine);
        m_partialLine.clear();
    }
    if (!m_found)
        return m_result;
    while (const auto extra = m_result.missingLines > 0 ? std::nullopt : m_found->Next()) {
        if (m_result.extraLines++ == 0)
            m_result.firstExtraLine = Shown(extra->text);
    }
    if (!m_found->Error().empty()) {
        m_result.outcome = FileComparison::Outcome::Unreadable;
        m_result.unreadableReason = m_found->Error();
        return m_result;
    }
    const bool same = m_result.differentLines == 0 && m_result.crlfLines == 0 && m_result.extraLines == 0
        && m_result.missingLines == 0 && !m_result.lastLineUnended;
    m_result.outcome = same ? FileComparison::Outcome::Agrees : FileComparison::Outcome::Differs;
    return m_result;
}
