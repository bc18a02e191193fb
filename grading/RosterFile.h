// The roster of a class (--roster): a CSV file with a header, one student
// a record, the folder's name in the first column and any columns the
// teacher keeps (an id, an e-mail) after it. The gradebook has a record
// for each student on it, "no-submission" where no folder was handed in,
// with the roster's columns carried as they are.
#pragma once

#include "grading/ClassGrade.h"

#include <optional>
#include <string>
#include <string_view>

namespace grading {

// The most a roster file may hold: some thousands of students with their
// columns, far less than this.
inline constexpr std::size_t kMaxRosterFileSize = std::size_t{16} << 20;

// The roster in `text` (RFC 4180, records ending in "\n" or "\r\n", a
// byte-order mark before the header allowed; the fields separated by
// commas, or by semicolons when the header holds a semicolon and no comma,
// as a spreadsheet set to a comma-decimal language writes them). Blank
// records are skipped, the names' blanks around them trimmed. Returns
// nothing with `why` set on a roster without a header or without a name.
std::optional<Roster> ParseRoster(std::string_view text, std::string& why);

// ParseRoster of the file at `path`; `why` starts with "FILE: ".
std::optional<Roster> ReadRosterFile(const std::string& path, std::string& why);

// Sets the roster of `grade`: the students on it with no folder, and a
// warning each for the folders that are not on it and for the names the
// roster gives twice.
void ApplyRoster(ClassGrade& grade, Roster roster);

}  // namespace grading
