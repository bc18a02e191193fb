// Bytes as base64 text (RFC 4648, with padding), the form a picture takes
// inside a data: URI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reports {

void AppendBase64(std::string& out, const std::vector<std::uint8_t>& bytes);

}  // namespace reports
