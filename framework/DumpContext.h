// The debug dump context: a trace channel for diagnostic lines such as the
// "Pen = N" line of every plotted point. It is off unless the environment
// variable TINTRAX_DUMP is set to 1 when the program starts; then it writes
// to standard error. Writing while it is off costs one test of a flag, so
// callers need not check first.
//
// The lines are gathered in a buffer and written a block at a time: standard
// error is unbuffered, and a shading of a million pixels would otherwise
// cost a million system calls. The block goes out whenever the buffer is
// full and at every Flush; the framework flushes after every command, so a
// command's trace has reached the file by the time the command returns.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

class CDumpContext {
public:
    explicit CDumpContext(std::FILE* file = stderr);
    // Writes what is still buffered.
    ~CDumpContext();

    CDumpContext(const CDumpContext&) = delete;
    CDumpContext& operator=(const CDumpContext&) = delete;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // Where the lines go; tests point it at a file of their own. What is
    // buffered goes to the old file first.
    void SetFile(std::FILE* file);

    // Inline, as the shading writes a line for every one of up to a million
    // pixels.
    CDumpContext& operator<<(const char* text)
    {
        if (m_enabled)
            Append(text);
        return *this;
    }
    CDumpContext& operator<<(std::int64_t value)
    {
        if (m_enabled) {
            char text[24];
            const auto result = std::to_chars(text, text + sizeof text, value);
            Append({text, static_cast<std::size_t>(result.ptr - text)});
        }
        return *this;
    }
    CDumpContext& operator<<(int value) { return *this << static_cast<std::int64_t>(value); }
    CDumpContext& operator<<(const void* address);

    // Writes the buffered lines to the file and flushes the file.
    void Flush();

private:
    void Append(std::string_view text)
    {
        if (text.size() > m_buffer.size() - m_used) {
            AppendBeyondBuffer(text);
            return;
        }
        std::memcpy(m_buffer.data() + m_used, text.data(), text.size());
        m_used += text.size();
    }
    void AppendBeyondBuffer(std::string_view text);
    void WriteBuffered();

    std::FILE* m_file;
    bool m_enabled;
    std::size_t m_used = 0;
    // Big enough that a million trace lines take a few hundred writes, small
    // enough that the trace still appears as it goes.
    std::array<char, 64 * 1024> m_buffer;
};

// The name of the environment variable that switches the dump context on.
inline constexpr const char* kDumpEnvironmentVariable = "TINTRAX_DUMP";

// The program's one dump context. Inline, so that asking whether it is on
// costs next to nothing at every plotted point.
inline CDumpContext& AfxDump()
{
    static CDumpContext dump;
    return dump;
}
