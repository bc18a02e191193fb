// Everything in a directory, to tell whether a command wrote, replaced or
// left behind anything: each entry's kind and its content, or where a
// link points. Two snapshots that compare equal mean nothing changed.
#pragma once

#include "tests/support/FileText.h"

#include <filesystem>
#include <map>
#include <string>

using DirectorySnapshot = std::map<std::string, std::string>;

// Entries below `root`, by their path relative to it. Hidden entries count
// too: a leftover temporary is a change.
DirectorySnapshot SnapshotOf(const std::filesystem::path& root);

// How a snapshot shows a plain file with this content.
std::string FileEntry(const std::string& content);
