// Reading a file back, as the tests compare what the program wrote, and
// writing one, as the tests prepare what the program finds.
#pragma once

#include <filesystem>
#include <string>

// The whole content of a file, read in one go; empty when it cannot be
// read.
std::string ReadFileText(const std::filesystem::path& path);

// Replaces the file with exactly these bytes.
void WriteText(const std::filesystem::path& path, const std::string& text);
