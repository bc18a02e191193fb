// A file that is replaced whole or not at all: a stage file, a scene file,
// a gradebook, a class page or a picture. Text is collected in a
// large buffer and written to a temporary file beside the target; Commit()
// puts it in the old file's place. Any failure leaves the old file as it was
// and removes the temporary. A file of more than one buffer is written by a
// thread of its own, one full buffer at a time, while the next is filled.
#pragma once

#include "core/Result.h"
#include "core/files/FileError.h"
#include "core/files/StageTemporary.h"
#include "core/text/NumberText.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class BackgroundWriter;

// Where the text of a stage file formed in memory goes, a buffer at a time,
// in order.
using StageTextSink = std::function<void(std::string_view text)>;

class ReplacedFile {
public:
    // Nothing touches the disk until text is appended or Commit() runs.
    explicit ReplacedFile(std::string fileName);
    // The same text, handed to `sink` instead of a file: nothing touches the
    // disk, and Commit() hands over the rest and never fails.
    explicit ReplacedFile(StageTextSink sink);
    ~ReplacedFile();  // removes the temporary when Commit() did not succeed

    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    void Append(std::string_view text);
    void AppendInt(std::int64_t value);    // as "%i" (and "%li") print it
    void AppendFixed6(double value);       // as "%f" prints it in the C locale

    // For a line formed in place: Claim(size) gives where the next text goes
    // with room for `size` characters (a few lines at most; the buffer holds
    // a megabyte), and Advance(end) takes the text up to `end` in.
    char* Claim(std::size_t size);
    void Advance(char* end) { m_cursor = end; }

    // Flushes, closes and renames; returns the first failure, if any.
    std::optional<FileError> Commit();

private:
    // Implementation chosen by the owner of ReplacedFile.cpp.

    // The span file has a line of five numbers per pixel, so the appends
    // are inline and take the slow path only when the buffer is full.
    void AppendSlow(std::string_view text);
    void MakeRoom();              // hands over (or, after a failure, discards) the buffer
    void HandOver();
    void StartBackgroundWriter();
    void FinishBackgroundWrite();
    void Flush();
    bool OpenTemporary();
    void WriteAll(const char* data, std::size_t size);
    void Fail(std::string reason);
    void CloseAndRemoveTemporary();

    std::string m_fileName;
    StageTemporary m_temporary;
    bool m_finished = false;      // Commit() has run; later text is dropped
    std::optional<FileError> m_failure;
    std::unique_ptr<char[]> m_buffer;
    std::unique_ptr<char[]> m_spareBuffer;     // the one being written meanwhile
    std::unique_ptr<BackgroundWriter> m_writer;  // from the second buffer on
    StageTextSink m_sink;                        // empty: the text goes to the file
    bool m_writingInPlace = false;               // no thread could be had
    char* m_cursor = nullptr;
    char* m_end = nullptr;
};

inline void ReplacedFile::Append(std::string_view text)
{
    if (text.size() <= static_cast<std::size_t>(m_end - m_cursor)) {
        std::memcpy(m_cursor, text.data(), text.size());
        m_cursor += text.size();
    } else {
        AppendSlow(text);
    }
}

inline void ReplacedFile::AppendInt(std::int64_t value)
{
    if (m_end - m_cursor < kMaxNumberText)
        MakeRoom();
    m_cursor = WriteInt(m_cursor, value);
}

inline void ReplacedFile::AppendFixed6(double value)
{
    if (m_end - m_cursor < kMaxNumberText)
        MakeRoom();
    m_cursor = WriteFixed6(m_cursor, value);
}

inline char* ReplacedFile::Claim(std::size_t size)
{
    if (static_cast<std::size_t>(m_end - m_cursor) < size)
        MakeRoom();
    return m_cursor;
}

// `text` as the whole new content of `path`, replaced as every output of
// the program is: whole or not at all, the previous file left as it was on
// a failure.
Result<void, FileError> ReplaceWholeFile(const std::string& path, std::string_view text);

}  // namespace core
