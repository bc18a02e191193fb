// The debug dump context: a trace channel for diagnostic lines such as the
// "Pen = N" line of every plotted point. It is off unless the environment
// variable TINTRAX_DUMP is set to 1 when the program starts; then it writes
// to standard error. Writing while it is off costs one test of a flag, so
// callers need not check first.
#pragma once

#include <cstdint>
#include <cstdio>

class CDumpContext {
public:
    explicit CDumpContext(std::FILE* file = stderr);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // Where the lines go; tests point it at a file of their own.
    void SetFile(std::FILE* file) { m_file = file; }

    CDumpContext& operator<<(const char* text);
    CDumpContext& operator<<(std::int64_t value);
    CDumpContext& operator<<(int value) { return *this << static_cast<std::int64_t>(value); }
    CDumpContext& operator<<(const void* address);

    void Flush();

private:
    std::FILE* m_file;
    bool m_enabled;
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
