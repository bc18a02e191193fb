// A stage file that is replaced whole or not at all. Text is collected in a
// large buffer and written to a temporary file beside the target; Commit()
// renames it over the old file. Any failure leaves the old file as it was
// and removes the temporary.
#pragma once

#include "StageFault.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StageFile {
public:
    // Nothing touches the disk until text is appended or Commit() runs.
    explicit StageFile(std::string fileName);
    ~StageFile();  // removes the temporary when Commit() did not succeed

    StageFile(const StageFile&) = delete;
    StageFile& operator=(const StageFile&) = delete;

    void Append(std::string_view text);
    void AppendInt(std::int64_t value);    // as "%i" (and "%li") print it
    void AppendFixed6(double value);       // as "%f" prints it in the C locale

    // Flushes, closes and renames; returns the first failure, if any.
    std::optional<FileError> Commit();

private:
    // Implementation chosen by the owner of StageFile.cpp.
};
