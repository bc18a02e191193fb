/*
 * Makes a folder, with its missing parents, the current directory, and turns file names into full
 * paths.
 */
#include "OutputFolder.h"

#include <filesystem>
#include <system_error>

std::optional<std::string> EnterOutputFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return "could not make \"" + folder + "\" the output folder: " + error.message() + ".";
    return std::nullopt;
}

std::string FullPathOf(const std::string& fileName)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    // Relative names count from the current directory; if that fails, the name is returned
    // unchanged.
    return error ? fileName : full.lexically_normal().string();
}
