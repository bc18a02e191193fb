/*
 * Makes a unique directory and enters it, remembering the previous one for the destructor.
 */
#include "tests/support/TemporaryWorkingDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

std::filesystem::path MakeDirectory()
{
    // mkdtemp writes the chosen name over the X's, so the string must be writable and afterwards
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "tintrax-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp failed", std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace

TemporaryWorkingDirectory::TemporaryWorkingDirectory()
    : m_previous(std::filesystem::current_path())
    , m_path(MakeDirectory())
{
    std::filesystem::current_path(m_path);
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory()
{
    // Errors are swallowed because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}
