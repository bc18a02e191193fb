// A CSV text read back as RFC 4180 writes it, strictly: fields separated
// by commas, a field with a comma, a quote or a line end quoted with its
// quotes doubled, each record ended by "\r\n". A byte-order mark may open
// the text. Nothing when the text breaks a rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

std::optional<std::vector<CsvRecord>> StrictCsvRecords(std::string_view text);
