// What the stage files say about one client pixel: the inspector behind the
// view's tooltip. It links a pixel to the lines of "Tintrax.out",
// "int1.out" and "koncni.out" that the last "Prikazi trikotnik" and the last
// "Sencenje" wrote, in the words and numbers of those files. A table point
// (x, y) is painted at client pixel (x + 1, y + 1), so the inspector names
// client pixels and the file's own x and y side by side.
//
// The span table can hold a million entries, so the span facts are found
// through an index: maximal runs of entries that lie side by side on one
// row, sorted by row and column. The index is built at the first lookup
// after "Sencenje", which keeps its cost out of the command itself.
#pragma once

#include "core/stages/Scene.h"

#include "core/stages/PenRamp.h"

class StudentFolder;

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class PixelFacts {
public:
    // Pen colours as the view gives them: red in the low byte.
    using PenColours = std::array<std::uint32_t, kPenCount>;

    // What "Prikazi trikotnik" left: the traced outline in tracing order
    // (the lines of "Tintrax.out"), which the ordering step overwrites
    // right after, and the vertices, their intensities and the light as
    // "int1.out" and the light marker show them. Call it after the outline
    // file is written and before the outline is ordered.
    void NoteOutline(const std::vector<ScanPoint>& outline, std::int32_t count);
    void NoteLighting(const std::array<Vec3, 4>& vertex, const std::array<double, 4>& intensity, const Vec3& light);

    // What "Sencenje" left: g_spans[1..g_spanCount], read at the next
    // lookup, painted in these pens.
    void NoteSpans(const PenColours& pens);

    // A student's folder whose lines the facts name too, after the
    // reference's; null for none. It must outlive its use here.
    void NoteStudent(const StudentFolder* student) { m_student = student; }

    // One line per fact at client pixel (x, y), the first naming the pixel;
    // the span entries in table order, then the student's line and what
    // became of the pixel, then the outline lines, then the vertices and
    // the light.
    std::vector<std::string> Facts(int x, int y);

private:
    // Span entries first .. first + length - 1 at columns x .. x + length - 1
    // of one row.
    struct SpanRun {
        std::int32_t y = 0;
        std::int64_t x = 0;
        std::int64_t length = 0;
        std::int32_t first = 0;
    };
    struct OutlineLine {
        std::int32_t y = 0;
        std::int32_t x = 0;
        std::int32_t line = 0;
        std::int16_t edge = 0;
    };

    void BuildSpanIndex();
    void AddSpanFacts(std::int64_t x, std::int64_t y, std::vector<std::string>& facts) const;
    void AddOutlineFacts(std::int64_t x, std::int64_t y, std::vector<std::string>& facts) const;
    void AddLightingFacts(std::int64_t clientX, std::int64_t clientY, std::vector<std::string>& facts) const;

    std::vector<OutlineLine> m_outline;  // sorted by row, column, line
    bool m_lit = false;
    std::array<Vec3, 4> m_vertex{};
    std::array<double, 4> m_intensity{};
    Vec3 m_light;

    bool m_spanIndexStale = false;
    std::vector<SpanRun> m_spanRuns;  // sorted by row, then column
    PenColours m_pens{};
    const StudentFolder* m_student = nullptr;
};
