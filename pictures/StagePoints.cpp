#include "pictures/StagePoints.h"

#include "core/files/RetryingCalls.h"
#include "core/text/Blank.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include <unistd.h>

using namespace core;

namespace pictures {

namespace {

using LineReader = std::optional<PenPoint> (*)(std::string_view line);

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The next field of blank-separated fields, taken off the front of `text`.
std::string_view NextField(std::string_view& text)
{
    text = Trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end);
    return field;
}

std::optional<std::int32_t> WholeNumber(std::string_view text)
{
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "0.302057" read the quick way: all its digits as one whole number,
// divided by the power of ten of its decimals. While both are exact in a
// double (fewer than 16 digits, at most 22 decimals) the one rounding of
// the division gives exactly the double nearest the text, as the full
// reader does. Nothing for any other form.
std::optional<double> ShortDecimal(std::string_view text)
{
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    std::int64_t digits = 0;
    int count = 0;
    int decimals = -1;  // -1 until the decimal point
    for (const char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 15)
            return std::nullopt;
        digits = digits * 10 + (c - '0');
        decimals += decimals >= 0 ? 1 : 0;
    }
    if (count == 0 || decimals <= 0 || decimals > 22)
        return std::nullopt;
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

std::optional<double> PointReal(std::string_view text)
{
    if (const std::optional<double> quick = ShortDecimal(text))
        return quick;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A finite real ("0.302057", "3.02057e-01"), also with a comma for its
// decimal point ("0,302057"): the comparison finds such a number right but
// for its format, so its pixel is painted where the number says.
std::optional<double> Real(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find_first_of(".,", comma + 1) != std::string_view::npos
        || text.substr(0, comma).find('.') != std::string_view::npos)
        return PointReal(text);
    std::string pointed(text);
    pointed[comma] = '.';
    return PointReal(pointed);
}

// "1 \t 299 \t  101 \t 0.302057": the pixel's number, x, y and intensity.
std::optional<PenPoint> SpanLine(std::string_view line)
{
    const std::optional<std::int32_t> number = WholeNumber(NextField(line));
    const std::optional<std::int32_t> x = WholeNumber(NextField(line));
    const std::optional<std::int32_t> y = WholeNumber(NextField(line));
    const std::optional<double> intensity = Real(NextField(line));
    if (!number || !x || !y || !intensity || !Trimmed(line).empty())
        return std::nullopt;
    return PenPoint{*x, *y, *intensity};
}

// "300, 100": x and y.
std::optional<PenPoint> OutlineLine(std::string_view line)
{
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int32_t> x = WholeNumber(Trimmed(line.substr(0, comma)));
    const std::optional<std::int32_t> y = WholeNumber(Trimmed(line.substr(comma + 1)));
    if (!x || !y)
        return std::nullopt;
    return PenPoint{*x, *y, 0.0};
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// No point's line is nearly this long; a longer one is not read whole, so a
// file without line ends costs no more memory than one with them.
constexpr std::size_t kLongestLine = 4096;

void TakeLine(std::string_view line, LineReader read, StagePoints& result)
{
    ++result.lines;
    if (line.size() > kLongestLine)
        line = {};
    if (const std::optional<PenPoint> point = read(line)) {
        result.points.push_back(*point);
        return;
    }
    if (result.unreadableLines++ == 0)
        result.firstUnreadableLine = result.lines;
}

// Keeps one more byte than the longest line read, so that a longer line is
// known as such.
void AppendBounded(std::string& partial, std::string_view piece)
{
    partial.append(piece.substr(0, std::min(piece.size(), kLongestLine + 1 - std::min(partial.size(), kLongestLine + 1))));
}

StagePoints Unreadable(std::string reason)
{
    StagePoints result;
    result.state = StagePoints::State::Unreadable;
    result.reason = std::move(reason);
    return result;
}

// Reads the file a buffer at a time, no further than `mostBytes`, and hands
// each line, without its line end, to `read`. A last line without a line
// end counts as a line. A symbolic link is not followed.
StagePoints ReadPoints(const OpenedForReading& file, std::int64_t mostBytes, LineReader read)
{
    if (file.outcome == OpenedForReading::Outcome::Missing) {
        StagePoints missing;
        missing.state = StagePoints::State::Missing;
        return missing;
    }
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return Unreadable(file.why);
    StagePoints result;
    std::string partial;
    std::vector<char> buffer(1 << 16);
    bool atStart = true;
    for (;;) {
        const std::int64_t room = std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), mostBytes - result.bytesRead);
        if (room <= 0) {
            char probe = 0;
            result.readInFull = ReadRetrying(file.descriptor, &probe, 1) <= 0;
            break;
        }
        const ssize_t count = ReadRetrying(file.descriptor, buffer.data(), static_cast<std::size_t>(room));
        if (count < 0) {
            const int error = errno;
            close(file.descriptor);
            return Unreadable(std::strerror(error));
        }
        if (count == 0)
            break;
        result.bytesRead += count;
        std::string_view piece(buffer.data(), static_cast<std::size_t>(count));
        // A byte-order mark before the first line is no part of it.
        if (std::exchange(atStart, false) && piece.starts_with(kByteOrderMark))
            piece.remove_prefix(kByteOrderMark.size());
        for (std::size_t end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n')) {
            if (partial.empty()) {
                TakeLine(piece.substr(0, end), read, result);
            } else {
                AppendBounded(partial, piece.substr(0, end));
                TakeLine(partial, read, result);
                partial.clear();
            }
            piece.remove_prefix(end + 1);
        }
        AppendBounded(partial, piece);
    }
    close(file.descriptor);
    if (!partial.empty())
        TakeLine(partial, read, result);
    return result;
}

}  // namespace

std::int64_t PointFileReadLimit(int width, int height)
{
    return 2 * std::int64_t{width} * height * kPointLineBytes + (std::int64_t{1} << 20);
}

StagePoints ReadSpanPoints(const std::string& path, std::int64_t mostBytes)
{
    return ReadPoints(OpenPlainFileForReading(path, LinkRule::Refuse), mostBytes, SpanLine);
}

StagePoints ReadOutlinePoints(const std::string& path, std::int64_t mostBytes)
{
    return ReadPoints(OpenPlainFileForReading(path, LinkRule::Refuse), mostBytes, OutlineLine);
}

StagePoints ReadSpanPoints(const OpenedForReading& file, std::int64_t mostBytes)
{
    return ReadPoints(file, mostBytes, SpanLine);
}

StagePoints ReadOutlinePoints(const OpenedForReading& file, std::int64_t mostBytes)
{
    return ReadPoints(file, mostBytes, OutlineLine);
}

}  // namespace pictures
