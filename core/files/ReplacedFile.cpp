#include "core/files/ReplacedFile.h"

#include "core/files/RetryingCalls.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// Large enough that the span file of a big triangle needs only a few dozen
// writes, small enough not to matter beside the tables.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;

// Why the target must be left alone, or nothing when it may be replaced.
// A link is never replaced: whatever it points to was put there on purpose,
// and the program writes only plain files of its own.
std::optional<std::string> ReasonToLeaveTarget(const std::string& target)
{
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(errno));
    if (S_ISLNK(status.st_mode))
        return "is a symbolic link";
    if (S_ISDIR(status.st_mode))
        return std::strerror(EISDIR);
    // A device, a FIFO or a socket is never replaced by a plain file.
    if (!S_ISREG(status.st_mode))
        return "is not a regular file";
    if (access(target.c_str(), W_OK) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

}  // namespace

// Writes one buffer at a time to a descriptor on a thread of its own, so
// that the system's copying of one buffer overlaps the filling of the next.
// Only the writing happens there; the file's owner learns of a failure when
// it waits and deals with it itself.
class BackgroundWriter {
public:
    explicit BackgroundWriter(int descriptor)
        : m_descriptor(descriptor)
        , m_thread([this] { Run(); })
    {
    }

    // Waits for the write in progress.
    ~BackgroundWriter()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Starts writing [data, data + size) after the previous write, which
    // Wait() must have seen finish; the text must stay as it is until
    // Wait() returns again.
    void Start(const char* data, std::size_t size)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_data = data;
            m_size = size;
            m_busy = true;
        }
        m_changed.notify_all();
    }

    // Waits for the write started last; returns 0 or its errno value.
    int Wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_busy; });
        return m_error;
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_busy || m_stopping; });
            if (!m_busy)
                return;
            const char* data = m_data;
            const std::size_t size = m_size;
            lock.unlock();
            const int error = WriteWhole(m_descriptor, data, size);
            lock.lock();
            m_error = error;
            m_busy = false;
            m_changed.notify_all();
        }
    }

    const int m_descriptor;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_busy = false;
    bool m_stopping = false;
    int m_error = 0;
    std::thread m_thread;  // last, so that it starts with everything above made
};

ReplacedFile::ReplacedFile(std::string fileName)
    : m_fileName(fileName)
    , m_temporary(std::move(fileName))
    , m_buffer(new char[kBufferSize])
    , m_cursor(m_buffer.get())
    , m_end(m_buffer.get() + kBufferSize)
{
}

ReplacedFile::ReplacedFile(StageTextSink sink)
    : ReplacedFile(std::string())
{
    m_sink = std::move(sink);
}

ReplacedFile::~ReplacedFile()
{
    CloseAndRemoveTemporary();
}

void ReplacedFile::AppendSlow(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t room = static_cast<std::size_t>(m_end - m_cursor);
        const std::size_t part = std::min(room, text.size());
        std::memcpy(m_cursor, text.data(), part);
        m_cursor += part;
        text.remove_prefix(part);
        if (!text.empty())
            MakeRoom();
    }
}

void ReplacedFile::MakeRoom()
{
    // After a failure or after Commit() the text has nowhere to go; it is
    // dropped so that the callers' loops can run on without checking.
    if (m_sink && !m_finished)
        m_sink(std::string_view(m_buffer.get(), static_cast<std::size_t>(m_cursor - m_buffer.get())));
    else if (!m_failure && !m_finished)
        HandOver();
    m_cursor = m_buffer.get();
}

void ReplacedFile::HandOver()
{
    if (!m_temporary.Exists()) {
        // The first buffer is written here: a file that fits in one never
        // needs the thread.
        Flush();
        return;
    }
    if (!m_writer && !m_writingInPlace)
        StartBackgroundWriter();
    if (m_writingInPlace) {
        Flush();
        return;
    }
    FinishBackgroundWrite();
    if (m_failure)
        return;
    m_writer->Start(m_buffer.get(), static_cast<std::size_t>(m_cursor - m_buffer.get()));
    std::swap(m_buffer, m_spareBuffer);
    m_cursor = m_buffer.get();
    m_end = m_buffer.get() + kBufferSize;
}

void ReplacedFile::StartBackgroundWriter()
{
    // Without a thread (a process limit reached) or the memory for a second
    // buffer, the file is written here, one buffer after the other, just as
    // whole.
    try {
        m_spareBuffer.reset(new char[kBufferSize]);
        m_writer = std::make_unique<BackgroundWriter>(m_temporary.Descriptor());
    } catch (const std::system_error&) {
        m_writingInPlace = true;
    } catch (const std::bad_alloc&) {
        m_writingInPlace = true;
    }
}

void ReplacedFile::FinishBackgroundWrite()
{
    if (!m_writer)
        return;
    if (const int error = m_writer->Wait(); error != 0)
        Fail(std::strerror(error));
}

void ReplacedFile::Flush()
{
    const char* start = m_buffer.get();
    const auto size = static_cast<std::size_t>(m_cursor - start);
    m_cursor = m_buffer.get();
    if (!m_temporary.Exists() && !OpenTemporary())
        return;
    WriteAll(start, size);
}

bool ReplacedFile::OpenTemporary()
{
    if (const auto reason = ReasonToLeaveTarget(m_fileName)) {
        Fail(*reason);
        return false;
    }
    if (const int error = m_temporary.Create(); error != 0) {
        Fail(std::strerror(error));
        return false;
    }
    return true;
}

void ReplacedFile::WriteAll(const char* data, std::size_t size)
{
    if (const int error = WriteWhole(m_temporary.Descriptor(), data, size); error != 0)
        Fail(std::strerror(error));
}

void ReplacedFile::Fail(std::string reason)
{
    if (!m_failure)
        m_failure = FileError{m_fileName, std::move(reason)};
    CloseAndRemoveTemporary();
}

void ReplacedFile::CloseAndRemoveTemporary()
{
    // The writer's thread must be done with the descriptor first.
    m_writer.reset();
    m_temporary.Discard();
}

std::optional<FileError> ReplacedFile::Commit()
{
    if (m_finished)
        return m_failure;
    if (m_sink) {
        MakeRoom();
        m_finished = true;
        return std::nullopt;
    }
    FinishBackgroundWrite();
    if (!m_failure) {
        // This opens the temporary even when nothing was appended: an
        // empty file still replaces the old one.
        Flush();
    }
    m_finished = true;
    if (m_failure)
        return m_failure;
    m_writer.reset();

    // No fsync: moving the temporary into place is what makes the
    // replacement whole, and the files are inspected right away, not kept
    // through a power cut.
    if (const int error = m_temporary.MoveIntoPlace(); error != 0) {
        Fail(std::strerror(error));
        return m_failure;
    }
    return std::nullopt;
}

Result<void, FileError> ReplaceWholeFile(const std::string& path, std::string_view text)
{
    ReplacedFile file(path);
    file.Append(text);
    if (std::optional<FileError> failure = file.Commit())
        return Fail(std::move(*failure));
    return {};
}

}  // namespace core
