/*
 * Grades one student's folder, builds the difference picture and indexes the student's points by
 * client pixel, then answers questions about single pixels from that result. Compare gathers
 * everything in a new StudentComparison and stores it last; the queries only read it. FateAt reads
 * a pixel's outcome back from the picture's colours, while LineAt finds the student's own point
 * through the index, and FactLines and StepLine join the two into text. Before the first Compare
 * the public queries give empty answers, and after a refused scene there is a verdict but no
 * picture and no points.
 */
#include "view/StudentFolder.h"

#include "core/files/StageFileNames.h"
#include "core/stages/PenRamp.h"
#include "core/text/PlainNumberText.h"
#include "grading/ClassRun.h"
#include "pictures/SubmissionPictures.h"

#include <array>
#include <unordered_map>

using namespace core;
using namespace grading;
using namespace pictures;

// What one comparison of the folder left: its grade, the difference
// picture, and the student's points by the client pixel they paint.
struct StudentComparison {
    FolderGrade grade;
    std::optional<Raster> difference;
    // Owns the points that lastPointAt refers to by index, so the two must be filled and replaced
    // together.
    StagePoints spanFile;
    std::unordered_map<std::int64_t, std::int64_t> lastPointAt;  // client pixel -> index of the last point there
    // The width the keys of lastPointAt were made with; a lookup has to use the same one.
    int width = 0;
};

namespace {

std::int64_t PixelKey(std::int64_t x, std::int64_t y, int width)
{
    // Unique only for x from 0 to width - 1: at width 640, (5, 2) gives 1285, but (640, 1) would
    // give 1280, the key of (0, 2).
    return y * width + x;
}

// The tables the stages write, kept while the comparison runs them again
// and put back when it is done.
class KeptSceneTables {
public:
    KeptSceneTables()
        : m_intensity(g_intensity)
        , m_outline(g_outline)
        , m_outlineCount(g_outlineCount)
        , m_spans(g_spans)
        , m_spanCount(g_spanCount)
    {
    }
    // Runs on every way out of the scope, an exception's unwinding included. The vectors can be
    // moved back because the copies are not needed again.
    ~KeptSceneTables()
    {
        g_intensity = m_intensity;
        g_outline = std::move(m_outline);
        g_outlineCount = m_outlineCount;
        g_spans = std::move(m_spans);
        g_spanCount = m_spanCount;
    }
    KeptSceneTables(const KeptSceneTables&) = delete;
    KeptSceneTables& operator=(const KeptSceneTables&) = delete;

private:
    std::array<double, 4> m_intensity;
    std::vector<ScanPoint> m_outline;
    std::int32_t m_outlineCount;
    std::vector<ScanPoint> m_spans;
    std::int32_t m_spanCount;
};

}  // namespace

StudentFolder::StudentFolder(std::string folder)
    : m_folder(std::move(folder))
{
}

// Defaulted here and not in the header, where StudentComparison is incomplete and unique_ptr could
// not delete it.
StudentFolder::~StudentFolder() = default;
StudentFolder::StudentFolder(StudentFolder&&) noexcept = default;
StudentFolder& StudentFolder::operator=(StudentFolder&&) noexcept = default;

void StudentFolder::Compare(const InputRecord& scene, int width, int height)
{
    // Has to be a named object made before the grading: a temporary would put the tables back at
    // once, and a later copy would hold what the grading wrote.
    const KeptSceneTables kept;
    auto comparison = std::make_unique<StudentComparison>();
    ClassGrade graded = GradeClass({m_folder}, GradingSetting{});
    // One folder is passed in, and front() relies on one grade coming back.
    comparison->grade = std::move(graded.folders.front());
    comparison->width = width;
    // A refused scene has no span table to pair with, as in --compare.
    if (!comparison->grade.comparison.refusal.has_value()) {
        // Stands in when the comparison has no traced outline.
        const std::vector<ScanPoint> none;
        const auto& traced = comparison->grade.comparison.tracedOutline;
        const ReferencePictures reference
            = MakeReferencePictures(scene, traced != nullptr ? *traced : none, width, height);
        FolderPictures pictures = PictureFolder(comparison->grade, reference, false, true);
        comparison->difference = std::move(pictures.spans.picture);
        comparison->spanFile = std::move(pictures.spanFile);
        const std::vector<PenPoint>& points = comparison->spanFile.points;
        // Points run in file order and a later one overwrites an earlier one: if points 4 and 9
        // fall on the same pixel, 9 is kept.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::int64_t x = std::int64_t{points[i].x} + 1;
            const std::int64_t y = std::int64_t{points[i].y} + 1;
            // The test is on client coordinates, so a table x of -1 still counts, as column 0.
            // Points outside the client area get no key, which also keeps keys from running into
            // the next row.
            if (x >= 0 && y >= 0 && x < width && y < height)
                comparison->lastPointAt[PixelKey(x, y, width)] = static_cast<std::int64_t>(i);
        }
    }
    // Replacing the old result last leaves it whole if anything above throws.
    m_comparison = std::move(comparison);
}

std::string StudentFolder::Verdict() const
{
    return m_comparison != nullptr ? std::string(FolderVerdictWord(m_comparison->grade.verdict)) : std::string();
}

const std::uint32_t* StudentFolder::DifferencePixels() const
{
    // Null both before the first comparison and after a refused scene. Compare replaces the
    // raster, so the pointer has to be fetched again after it.
    if (m_comparison == nullptr || !m_comparison->difference.has_value())
        return nullptr;
    return m_comparison->difference->Rows().first;
}

int StudentFolder::Width() const
{
    // Tied to DifferencePixels so that a null picture goes with a size of 0.
    return DifferencePixels() != nullptr ? m_comparison->difference->Width() : 0;
}

int StudentFolder::Height() const
{
    return DifferencePixels() != nullptr ? m_comparison->difference->Height() : 0;
}

StudentFolder::Fate StudentFolder::FateAt(std::int64_t clientX, std::int64_t clientY) const
{
    // Contains comes before At, so that a position outside the picture is never read.
    if (DifferencePixels() == nullptr || !m_comparison->difference->Contains(clientX, clientY))
        return Fate::Neither;
    // The picture's marks are the pairing's verdicts; every other pixel
    // is the dimmed reference or the background.
    switch (m_comparison->difference->At(static_cast<int>(clientX), static_cast<int>(clientY))) {
    case kRightColour:
        return Fate::Right;
    case kWrongPenColour:
        return Fate::WrongPen;
    case kMissingColour:
        return Fate::Missing;
    case kExtraColour:
        return Fate::Extra;
    default:
        return Fate::Neither;
    }
}

std::optional<StudentFolder::StudentLine> StudentFolder::LineAt(std::int64_t clientX, std::int64_t clientY) const
{
    // An x past the width would find a pixel of the next row, so it is refused here. A y below the
    // client area needs no test, since no such key was stored.
    if (m_comparison == nullptr || clientX < 0 || clientY < 0 || clientX >= m_comparison->width)
        return std::nullopt;
    const auto found = m_comparison->lastPointAt.find(PixelKey(clientX, clientY, m_comparison->width));
    if (found == m_comparison->lastPointAt.end())
        return std::nullopt;
    return StudentLine{found->second, m_comparison->spanFile.points[static_cast<std::size_t>(found->second)].intensity};
}

std::string StudentFolder::LineName(std::int64_t index) const
{
    // Every line of the file is a point unless some could not be read; the
    // points then no longer tell their lines.
    if (m_comparison->spanFile.unreadableLines == 0)
        return "line " + IntText(index + 1);
    return "point " + IntText(index + 1) + " read";
}

std::vector<std::string> StudentFolder::FactLines(int clientX, int clientY) const
{
    std::vector<std::string> lines;
    if (m_comparison == nullptr)
        return lines;
    const Fate fate = FateAt(clientX, clientY);
    const std::string whose = "Student's " + std::string(kSpanFileName);
    // The student's point is listed whatever the fate; a pixel with neither a point nor a fate
    // adds no lines at all.
    if (const std::optional<StudentLine> line = LineAt(clientX, clientY)) {
        const PenPoint& point = m_comparison->spanFile.points[static_cast<std::size_t>(line->index)];
        lines.push_back(whose + " " + LineName(line->index) + ": x " + IntText(point.x) + ", y " + IntText(point.y) +
            ", intensity " + FixedText(point.intensity) + ", pen " + IntText(PenNumber(point.intensity)));
    } else if (fate != Fate::Neither) {
        lines.push_back(whose + ": no line for this pixel");
    }
    if (fate != Fate::Neither)
        lines.push_back(std::string(FateWord(fate)) + " (" + m_folder + ": " + Verdict() + ")");
    return lines;
}

std::string StudentFolder::StepLine(std::int32_t x, std::int32_t y) const
{
    if (m_comparison == nullptr)
        return {};
    // From table point to client pixel: (7, 3) is looked up at (8, 4), with the sum in 64 bits so
    // that it cannot overflow.
    const std::int64_t clientX = std::int64_t{x} + 1;
    const std::int64_t clientY = std::int64_t{y} + 1;
    const Fate fate = FateAt(clientX, clientY);
    if (const std::optional<StudentLine> line = LineAt(clientX, clientY))
        return "Student: " + LineName(line->index) + ", intensity " + FixedText(line->intensity) + ", pen " +
            IntText(PenNumber(line->intensity)) + ": " + std::string(FateWord(fate));
    // Unlike FactLines, a line is given even where the fate is Neither.
    return "Student: no line for this pixel: " + std::string(FateWord(fate));
}

std::string_view FateWord(StudentFolder::Fate fate)
{
    switch (fate) {
    case StudentFolder::Fate::Right:
        return "right";
    case StudentFolder::Fate::WrongPen:
        return "wrong pen";
    case StudentFolder::Fate::Missing:
        return "missing";
    case StudentFolder::Fate::Extra:
        return "extra";
    // Leaves the switch for the return below, which also answers a value outside the enumeration.
    case StudentFolder::Fate::Neither:
        break;
    }
    return "painted by neither";
}
