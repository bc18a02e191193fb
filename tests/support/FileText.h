// Reading a file back, as the tests compare what the program wrote.
#pragma once

#include <filesystem>
#include <string>

// The whole content of a file, read in one go; empty when it cannot be
// read.
std::string ReadFileText(const std::filesystem::path& path);
