#include "grading/SpanDiagnosis.h"

#include "grading/FoundFileReader.h"
#include "grading/LineNumbers.h"
#include "core/files/RetryingCalls.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace core;

namespace grading {

namespace {

// The printed intensities have six decimals; the pairing keeps floats.
constexpr double kIntensitySlack = 2e-6;

// A row as a file gives it: the lines, one after another, of one y.
struct Row {
    std::int32_t y;
    std::size_t first;  // the index of its first pixel
    std::size_t count;
};

std::vector<Row> RowsOf(const std::vector<SpanPixel>& pixels)
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (rows.empty() || rows.back().y != pixels[i].y)
            rows.push_back({pixels[i].y, i, 0});
        ++rows.back().count;
    }
    return rows;
}

bool SameXs(const std::vector<SpanPixel>& a, std::size_t aFirst, const std::vector<SpanPixel>& b, std::size_t bFirst,
    std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (a[aFirst + i].x != b[bFirst + i].x)
            return false;
    return true;
}

// How a student's row stands to the reference's row of the same y.
enum class RowShape { Same, LastMissing, FirstMissing, ExtraAtEnd, ExtraAtStart, Doubled, Other };

struct RowStanding {
    RowShape shape = RowShape::Other;
    std::size_t extra = 0;  // for a pixel too many: its index among the student's pixels
};

// A pixel too many lies at the row's start or its end: beyond the
// reference's left or right end where it lies outside them (a span loop
// that runs one pixel too far), else where its line stands in the row.
RowShape SideOfExtra(const std::vector<SpanPixel>& reference, const Row& want, std::int32_t x, RowShape byLine)
{
    const auto begin = reference.begin() + static_cast<std::ptrdiff_t>(want.first);
    const auto [left, right] = std::minmax_element(begin, begin + static_cast<std::ptrdiff_t>(want.count),
        [](const SpanPixel& a, const SpanPixel& b) { return a.x < b.x; });
    if (x < left->x)
        return RowShape::ExtraAtStart;
    if (x > right->x)
        return RowShape::ExtraAtEnd;
    return byLine;
}

RowStanding ShapeOf(const std::vector<SpanPixel>& reference, const Row& want, const std::vector<SpanPixel>& found,
    const std::vector<const Row*>& got)
{
    if (got.size() == 2 && got[0]->count == want.count && got[1]->count == want.count)
        return {RowShape::Doubled};
    if (got.size() == 1 && got[0]->count == 2 * want.count && want.count > 0
        && SameXs(reference, want.first, found, got[0]->first, want.count)
        && SameXs(reference, want.first, found, got[0]->first + want.count, want.count))
        return {RowShape::Doubled};
    if (got.size() != 1)
        return {RowShape::Other};
    const Row& row = *got[0];
    if (row.count == want.count)
        return {SameXs(reference, want.first, found, row.first, want.count) ? RowShape::Same : RowShape::Other};
    if (row.count + 1 == want.count) {
        if (SameXs(reference, want.first, found, row.first, row.count))
            return {RowShape::LastMissing};
        if (SameXs(reference, want.first + 1, found, row.first, row.count))
            return {RowShape::FirstMissing};
    }
    if (row.count == want.count + 1 && want.count > 0) {
        const std::size_t last = row.first + want.count;
        if (SameXs(reference, want.first, found, row.first, want.count))
            return {SideOfExtra(reference, want, found[last].x, RowShape::ExtraAtEnd), last};
        if (SameXs(reference, want.first, found, row.first + 1, want.count))
            return {SideOfExtra(reference, want, found[row.first].x, RowShape::ExtraAtStart), row.first};
    }
    return {RowShape::Other};
}

struct Pairing {
    // Every pixel of the student's that the reference has is one of its
    // pixels with its intensity.
    bool agree = false;
    bool renumbered = false;   // some such pixel has another number
    // The student's pixels the reference has not (their indices, in
    // order): right only where each is a row's pixel too many.
    std::vector<std::size_t> outside;
};

// Row by row from the top, and left to right within a row.
bool BeforeInPlace(const SpanPixel& a, const SpanPixel& b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The pixels of both files paired by (x, y), numbering set aside; pixels
// given twice are compared each time. A pixel the reference has not is
// kept aside, up to `mostOutside` of them (a row can have one too many);
// more, or an intensity that differs, end the pairing: the pixels
// themselves differ. The reference's pixels are sorted once for the class,
// and each found pixel looked up in them.
Pairing PairByPixel(
    const std::vector<SpanPixel>& sorted, const std::vector<SpanPixel>& found, double tolerance, std::size_t mostOutside)
{
    const auto before = BeforeInPlace;
    Pairing pairing;
    std::size_t paired = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const SpanPixel& pixel = found[i];
        const auto at = std::lower_bound(sorted.begin(), sorted.end(), pixel, before);
        if (at == sorted.end() || at->x != pixel.x || at->y != pixel.y) {
            if (pairing.outside.size() == mostOutside)
                return {};
            pairing.outside.push_back(i);
            continue;
        }
        ++paired;
        if (std::fabs(static_cast<double>(at->intensity) - pixel.intensity) > std::max(tolerance, kIntensitySlack))
            return {};
        pairing.renumbered = pairing.renumbered || at->number != pixel.number;
    }
    pairing.agree = paired > 0;
    return pairing;
}

// The first line (from 1) at which the files' pixels part, by number or by
// place.
std::size_t FirstPartingLine(const std::vector<SpanPixel>& reference, const std::vector<SpanPixel>& found)
{
    const std::size_t common = std::min(reference.size(), found.size());
    for (std::size_t i = 0; i < common; ++i)
        if (reference[i].number != found[i].number || reference[i].x != found[i].x || reference[i].y != found[i].y)
            return i + 1;
    return common + 1;
}

struct ShapeSentence {
    RowShape shape;
    Diagnosis diagnosis;
    const char* every;  // when every row has it
    const char* some;   // when some rows have it
};

constexpr std::array<ShapeSentence, 5> kShapeSentences{{
    {RowShape::LastMissing, Diagnosis::RowLastPixelMissing, "each row's last pixel is missing",
        "a row's last pixel is missing"},
    {RowShape::FirstMissing, Diagnosis::RowFirstPixelMissing, "each row's first pixel is missing",
        "a row's first pixel is missing"},
    {RowShape::ExtraAtEnd, Diagnosis::RowExtraPixel, "each row has one pixel too many at its end",
        "a row has one pixel too many at its end"},
    {RowShape::ExtraAtStart, Diagnosis::RowExtraFirstPixel, "each row has one pixel too many at its start",
        "a row has one pixel too many at its start"},
    {RowShape::Doubled, Diagnosis::RowDoubled, "each row is written twice", "a row is written twice"},
}};

std::string InRows(std::int64_t some, std::int64_t all)
{
    return " (in " + GroupedNumber(some) + " of " + GroupedNumber(all) + " rows)";
}

// How the student's rows stand to the reference's.
struct RowReading {
    std::map<RowShape, std::int64_t> shapes;
    std::int64_t missing = 0;
    std::int64_t all = 0;
    std::vector<std::size_t> extras;  // the student's pixels that are a row's one too many, in order
    std::vector<std::int32_t> order;  // the reference's ys in the order the student's file has them
};

RowReading ReadRows(const SpanPixels& reference, const std::vector<Row>& want, const SpanPixels& found)
{
    RowReading reading;
    const std::vector<Row> got = RowsOf(found.Pixels());
    std::map<std::int32_t, std::vector<const Row*>> gotByY;
    for (const Row& row : got)
        gotByY[row.y].push_back(&row);
    for (const Row& row : want) {
        const auto at = gotByY.find(row.y);
        if (at == gotByY.end()) {
            ++reading.missing;
            continue;
        }
        const RowStanding standing = ShapeOf(reference.Pixels(), row, found.Pixels(), at->second);
        ++reading.shapes[standing.shape];
        if (standing.shape == RowShape::ExtraAtEnd || standing.shape == RowShape::ExtraAtStart)
            reading.extras.push_back(standing.extra);
    }
    std::sort(reading.extras.begin(), reading.extras.end());
    for (const Row& row : got)
        if (reading.order.empty() || std::find(reading.order.begin(), reading.order.end(), row.y) == reading.order.end())
            reading.order.push_back(row.y);
    reading.all = static_cast<std::int64_t>(want.size());
    return reading;
}

// Each pixel the reference has not is a row's pixel too many.
bool ExtrasExplainOutside(const RowReading& reading, const std::vector<std::size_t>& outside)
{
    return std::includes(reading.extras.begin(), reading.extras.end(), outside.begin(), outside.end());
}

void AddRowPatterns(const RowReading& reading, std::vector<DiagnosisNote>& notes)
{
    std::map<RowShape, std::int64_t> shapes = reading.shapes;
    const std::int64_t missing = reading.missing;
    const std::vector<std::int32_t>& order = reading.order;
    const std::int64_t all = reading.all;
    for (const ShapeSentence& sentence : kShapeSentences) {
        const std::int64_t count = shapes[sentence.shape];
        if (count > 0 && 2 * count >= all - shapes[RowShape::Same])
            notes.push_back({sentence.diagnosis, (count == all ? sentence.every : sentence.some) + InRows(count, all)});
    }
    if (missing > 0)
        notes.push_back({Diagnosis::RowMissing,
            Counted(missing, "row is", "rows are") + " missing" + InRows(missing, all)});
    if (!std::is_sorted(order.begin(), order.end()) && !std::is_sorted(order.rbegin(), order.rend()))
        notes.push_back({Diagnosis::RowsReordered, "the rows are in another order than the reference's"});
    else if (std::is_sorted(order.rbegin(), order.rend()) && order.size() > 1 && order.front() != order.back())
        notes.push_back({Diagnosis::RowsReordered, "the rows are in the reverse order"});
}

}  // namespace

void SpanPixels::Add(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            m_partial += text;
            return;
        }
        if (m_partial.empty()) {
            AddLine(text.substr(0, newline));
        } else {
            m_partial += text.substr(0, newline);
            AddLine(m_partial);
            m_partial.clear();
        }
        text.remove_prefix(newline + 1);
    }
}

void SpanPixels::Finish()
{
    if (!m_partial.empty())
        AddLine(m_partial);
    m_partial.clear();
}

void SpanPixels::SortForLookUp()
{
    m_sorted = m_pixels;
    std::sort(m_sorted.begin(), m_sorted.end(), BeforeInPlace);
}

namespace {

// A number a pixel's field can hold: a whole number, x or y, within an
// int32_t, and an intensity within a float. A student's "1e300" is no pixel.
bool FitsAPixel(const std::array<LineNumber, 4>& numbers)
{
    const auto within = [](double value, double most) { return std::isfinite(value) && std::fabs(value) <= most; };
    return within(numbers[0].value, 2147483647.0) && within(numbers[1].value, 2147483647.0)
        && within(numbers[2].value, 2147483647.0) && within(numbers[3].value, 3.0e38);
}

}  // namespace

void SpanPixels::AddLine(std::string_view line)
{
    std::array<LineNumber, 4> numbers{};
    if (NumbersOf(line, numbers) != numbers.size() || !FitsAPixel(numbers)) {
        ++m_otherLines;
        return;
    }
    m_pixels.push_back({static_cast<std::int32_t>(numbers[0].value), static_cast<std::int32_t>(numbers[1].value),
        static_cast<std::int32_t>(numbers[2].value), static_cast<float>(numbers[3].value)});
}

std::optional<SpanPixels> SpanPixelsOfFile(const OpenedForReading& file, std::int64_t limit)
{
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return std::nullopt;
    FoundFileReader reader(file.descriptor);
    reader.SetLimit(limit);
    SpanPixels pixels;
    while (const std::optional<FoundFileReader::Line> line = reader.Next()) {
        pixels.Add(line->text);
        pixels.Add("\n");
    }
    pixels.Finish();
    if (!reader.Error().empty())
        return std::nullopt;
    return pixels;
}

std::vector<DiagnosisNote> DiagnoseSpans(const SpanPixels& reference, const SpanPixels& found, double tolerance)
{
    std::vector<DiagnosisNote> notes;
    if (found.Pixels().empty() || reference.Pixels().empty())
        return notes;
    const std::vector<Row> want = RowsOf(reference.Pixels());
    const Pairing pairing = PairByPixel(reference.Sorted(), found.Pixels(), tolerance, want.size());
    if (!pairing.agree)
        return notes;
    const RowReading rows = ReadRows(reference, want, found);
    if (!ExtrasExplainOutside(rows, pairing.outside))
        return notes;
    const std::string parting
        = GroupedNumber(static_cast<std::int64_t>(FirstPartingLine(reference.Pixels(), found.Pixels())));
    if (pairing.renumbered)
        notes.push_back({Diagnosis::RenumberedPixels,
            pairing.outside.empty()
                ? "the pixels that are there are right, but they are numbered differently from line " + parting
                : "but for the pixels too many, the pixels are right, numbered differently from line " + parting});
    AddRowPatterns(rows, notes);
    return notes;
}

}  // namespace grading
