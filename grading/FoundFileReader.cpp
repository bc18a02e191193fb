#include "grading/FoundFileReader.h"

#include "core/files/RetryingCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

using namespace core;

namespace grading {

FoundFileReader::FoundFileReader(int descriptor)
    : m_descriptor(descriptor)
    , m_buffer(new char[kReadBufferSize])
    , m_start(m_buffer.get())
    , m_end(m_buffer.get())
{
}

FoundFileReader::~FoundFileReader()
{
    close(m_descriptor);
}

std::optional<FoundFileReader::Line> FoundFileReader::Next()
{
    for (;;) {
        if (const char* newline = Find()) {
            const Line line{std::string_view(m_start, static_cast<std::size_t>(newline - m_start)), true};
            m_start = newline + 1;
            return line;
        }
        if (m_start == m_buffer.get() && m_end == m_buffer.get() + kReadBufferSize) {
            // A line as long as the whole buffer: its start is kept apart,
            // because skipping the rest of it reads over the buffer.
            m_longLine.assign(m_start, kReadBufferSize);
            SkipRestOfLine();
            return Line{m_longLine, true};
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

// Reading more moves what is left to the buffer's front; that is done only
// once less than half a buffer is left, so that a caller who asks for much
// and takes little at a time (a line, when the files differ on every one)
// moves each byte once or twice, not once for every line.
std::string_view FoundFileReader::Buffered(std::size_t wanted)
{
    wanted = std::min(wanted, kReadBufferSize);
    while (static_cast<std::size_t>(m_end - m_start) < wanted
        && static_cast<std::size_t>(m_end - m_start) < kReadBufferSize / 2 && Fill()) {
    }
    return {m_start, static_cast<std::size_t>(m_end - m_start)};
}

const char* FoundFileReader::Find() const
{
    return static_cast<const char*>(std::memchr(m_start, '\n', static_cast<std::size_t>(m_end - m_start)));
}

// Moves what is left to the front and reads more after it; false at the
// end of the file, on an error or at the limit.
bool FoundFileReader::Fill()
{
    const auto left = static_cast<std::size_t>(m_end - m_start);
    std::memmove(m_buffer.get(), m_start, left);
    m_start = m_buffer.get();
    m_end = m_buffer.get() + left;
    if (m_atEnd)
        return false;
    if (m_bytesRead >= m_limit) {
        m_atEnd = true;
        m_stopped = MoreBeyondTheLimit();
        return false;
    }
    const auto room = std::min<std::int64_t>(static_cast<std::int64_t>(kReadBufferSize - left), m_limit - m_bytesRead);
    const ssize_t got = ReadRetrying(m_descriptor, m_end, static_cast<std::size_t>(room));
    if (got <= 0) {
        m_atEnd = true;
        if (got < 0)
            m_error = std::strerror(errno);
        return false;
    }
    m_end += got;
    m_bytesRead += got;
    return true;
}

// One byte more tells a file that ends at the limit from one that goes on.
bool FoundFileReader::MoreBeyondTheLimit()
{
    char probe = 0;
    return ReadRetrying(m_descriptor, &probe, 1) > 0;
}

void FoundFileReader::SkipRestOfLine()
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

}  // namespace grading
