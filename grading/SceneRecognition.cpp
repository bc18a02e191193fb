/*
 * Reduces the reference's and the student's text to three vertices each and names the first way in
 * which they differ. Places are compared before intensities, since an intensity tells something
 * about the light only where the triangle is the same. Text that does not give all three vertices
 * ends the comparison without a note. The student's text comes from a separate bounded read, which
 * also closes the file.
 */
#include "grading/SceneRecognition.h"

#include "grading/LineNumbers.h"
#include "core/files/RetryingCalls.h"
#include "core/stages/BuiltInScene.h"
#include "core/text/PlainNumberText.h"

#include <array>
#include <cmath>

#include <unistd.h>

using namespace core;

namespace grading {

namespace {

// int1.out is six short lines; a file far longer is no int1.out.
constexpr std::size_t kIntensityFileBound = 64 * 1024;

// `read` tells a vertex that was found from one left at its zeros, which would otherwise pass for
// a dark vertex at the origin.
struct Vertex {
    double x = 0, y = 0, intensity = 0;
    bool read = false;
};

using Vertices = std::array<Vertex, 3>;

// The lines "Intenziteta ogljisca N I(X,Y) = I", by N.
std::optional<Vertices> VerticesOf(std::string_view text)
{
    Vertices vertices{};
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        std::array<LineNumber, 4> numbers{};
        if (NumbersOf(line, numbers) != numbers.size())
            continue;
        // Compared as a double before the cast, so that 1.5 or 1e300 is passed over and the index
        // below stays within 0 to 2.
        const double vertex = numbers[0].value;
        if (vertex != 1 && vertex != 2 && vertex != 3)
            continue;
        vertices[static_cast<std::size_t>(vertex) - 1] = {numbers[1].value, numbers[2].value, numbers[3].value, true};
    }
    for (const Vertex& vertex : vertices)
        if (!vertex.read)
            return std::nullopt;
    return vertices;
}

// Allows half a unit of the sixth decimal: 0.3333333 and 0.333333 are the same place, 1.000001 and
// 1 are not. Vertices are compared number by number, so the same triangle numbered otherwise does
// not match.
bool SamePlaces(const Vertices& a, const Vertices& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > 5e-7 || std::fabs(a[i].y - b[i].y) > 5e-7)
            return false;
    return true;
}

// The intensities are mere zeros, so the result is fit for comparing places only.
Vertices BuiltInVertices()
{
    return {{{kBuiltInInput.x1, kBuiltInInput.y1, 0, true}, {kBuiltInInput.x2, kBuiltInInput.y2, 0, true},
        {kBuiltInInput.x3, kBuiltInInput.y3, 0, true}}};
}

std::string Places(const Vertices& vertices)
{
    std::string places;
    for (const Vertex& vertex : vertices)
        places += (places.empty() ? "(" : ", (") + ShortestRealText(vertex.x) + ", " + ShortestRealText(vertex.y) + ")";
    return places;
}

}  // namespace

std::optional<DiagnosisNote> RecogniseScene(std::string_view referenceText, std::string_view foundText, double tolerance)
{
    const std::optional<Vertices> reference = VerticesOf(referenceText);
    const std::optional<Vertices> found = VerticesOf(foundText);
    if (!reference.has_value() || !found.has_value())
        return std::nullopt;
    if (!SamePlaces(*reference, *found)) {
        // Reached only when the places differ from the reference's, so a scene that is itself the
        // built-in triangle does not get this note.
        if (SamePlaces(*found, BuiltInVertices()))
            return DiagnosisNote{Diagnosis::BuiltInScene, "these are the files of the built-in triangle, not of the scene"};
        return DiagnosisNote{Diagnosis::OtherScene, "these are the files of a triangle with vertices " + Places(*found)};
    }
    // The first vertex that differs is the one named. The floor of 5e-7 lets rounding pass even
    // with a tolerance of 0.
    for (std::size_t i = 0; i < found->size(); ++i)
        if (std::fabs((*found)[i].intensity - (*reference)[i].intensity) > std::max(tolerance, 5e-7))
            return DiagnosisNote{Diagnosis::LightDiffers,
                "the vertices agree but their intensities differ (vertex " + std::to_string(i + 1) + ": "
                    + ShortestRealText((*reference)[i].intensity) + " expected, "
                    + ShortestRealText((*found)[i].intensity)
                    + " found): the light, or the vertices' z, differs from the scene's; the colour changes no "
                      "stage file"};
    return std::nullopt;
}

std::string SmallFileText(const OpenedForReading& file)
{
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return {};
    std::string text(kIntensityFileBound, '\0');
    std::size_t size = 0;
    // One read may bring less than was asked for; an error ends the loop like the file's end, and
    // what came before it is kept.
    while (size < text.size()) {
        const ssize_t got = ReadRetrying(file.descriptor, text.data() + size, text.size() - size);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    close(file.descriptor);
    text.resize(size);
    return text;
}

}  // namespace grading
