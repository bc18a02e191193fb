// A student's stage file read a line at a time, a buffer at a time, and
// never further than the comparison allows: a file far longer than the
// reference (a sparse file of an exabyte, gigabytes of zeros) is read only
// as far as it takes to know that.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace grading {

class FoundFileReader {
public:
    // Takes the open descriptor and closes it.
    explicit FoundFileReader(int descriptor);
    ~FoundFileReader();

    FoundFileReader(const FoundFileReader&) = delete;
    FoundFileReader& operator=(const FoundFileReader&) = delete;

    struct Line {
        std::string_view text;  // without the "\n"; a line longer than the buffer is cut there
        bool ended = true;      // a "\n" followed it
    };

    // The next line, valid until the next call; nothing at the end of the
    // file, on an error or at the limit.
    std::optional<Line> Next();

    // What is read and not yet taken, at least `wanted` bytes of it, or at
    // least half a buffer, where the file (and the limit) has them; valid
    // until the next call.
    std::string_view Buffered(std::size_t wanted);
    // Takes `size` bytes of what Buffered() gave, whole lines only.
    void Consume(std::size_t size) { m_start += size; }

    // Reading stops once this many bytes of the file have been read.
    void SetLimit(std::int64_t bytes) { m_limit = bytes; }
    // Reading stopped at the limit with more of the file unread.
    bool StoppedAtLimit() const { return m_stopped; }
    std::int64_t BytesRead() const { return m_bytesRead; }

    // Why reading stopped early, or an empty text.
    const std::string& Error() const { return m_error; }

private:
    const char* Find() const;
    bool Fill();
    bool MoreBeyondTheLimit();
    void SkipRestOfLine();

    int m_descriptor;
    std::unique_ptr<char[]> m_buffer;
    const char* m_start;
    char* m_end;
    bool m_atEnd = false;
    bool m_stopped = false;
    std::int64_t m_bytesRead = 0;
    std::int64_t m_limit = INT64_MAX;
    std::string m_error;
    std::string m_longLine;  // the kept start of a line longer than the buffer
};

// The reader's buffer, and so the longest line kept whole.
inline constexpr std::size_t kReadBufferSize = std::size_t{1} << 20;

}  // namespace grading
