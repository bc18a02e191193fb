/*
 * Collects trace text in one memory buffer and hands it to a C stream in blocks. The inline
 * operators fill the buffer through Append; the functions here take over when it is full, when the
 * file changes and at the end.
 */
#include "framework/DumpContext.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

bool DumpRequestedByEnvironment()
{
    const char* value = std::getenv(kDumpEnvironmentVariable);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

CDumpContext::CDumpContext(std::FILE* file)
    : m_file(file)
    , m_enabled(DumpRequestedByEnvironment())
{
}

CDumpContext::~CDumpContext()
{
    Flush();
}

void CDumpContext::SetFile(std::FILE* file)
{
    Flush();
    m_file = file;
}

CDumpContext& CDumpContext::operator<<(const void* address)
{
    if (!m_enabled)
        return *this;
    // The prefix and at most 16 digits of a 64-bit address fit; no terminator is needed, as the
    // length goes along.
    char text[24] = "0x";
    const auto result = std::to_chars(text + 2, text + sizeof text, reinterpret_cast<std::uintptr_t>(address), 16);
    Append({text, static_cast<std::size_t>(result.ptr - text)});
    return *this;
}

void CDumpContext::AppendBeyondBuffer(std::string_view text)
{
    // Older text must leave first to keep the order. With 65530 of 65536 bytes used, a text of 10
    // writes those 65530 and then starts the buffer anew.
    WriteBuffered();
    // A text longer than the whole buffer goes out as it is.
    if (text.size() > m_buffer.size()) {
        std::fwrite(text.data(), 1, text.size(), m_file);
        return;
    }
    std::memcpy(m_buffer.data(), text.data(), text.size());
    m_used = text.size();
}

void CDumpContext::WriteBuffered()
{
    if (m_used != 0)
        std::fwrite(m_buffer.data(), 1, m_used, m_file);
    m_used = 0;
}

void CDumpContext::Flush()
{
    WriteBuffered();
    std::fflush(m_file);
}
