#include "DumpContext.h"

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

CDumpContext& CDumpContext::operator<<(const char* text)
{
    if (m_enabled)
        std::fputs(text, m_file);
    return *this;
}

CDumpContext& CDumpContext::operator<<(std::int64_t value)
{
    if (!m_enabled)
        return *this;
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::fwrite(text, 1, static_cast<std::size_t>(result.ptr - text), m_file);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const void* address)
{
    if (!m_enabled)
        return *this;
    char text[24] = "0x";
    const auto result = std::to_chars(text + 2, text + sizeof text, reinterpret_cast<std::uintptr_t>(address), 16);
    std::fwrite(text, 1, static_cast<std::size_t>(result.ptr - text), m_file);
    return *this;
}

void CDumpContext::Flush()
{
    std::fflush(m_file);
}
