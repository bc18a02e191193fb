// A student's folder opened in the window: its four stage files found as
// --compare finds them (under another case, one folder deeper, never
// through a symbolic link) and compared with the scene's, and its koncni.out
// paired pixel by pixel with the reference's in the difference picture that
// --compare --diff-png paints. The grading room reads and judges, the
// pictures room paints; this only keeps what they made for the window and
// answers what one client pixel became.
#pragma once

#include "core/stages/Scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct StudentComparison;

class StudentFolder {
public:
    // What became of a client pixel: as the difference picture colours it.
    enum class Fate { Neither, Right, WrongPen, Missing, Extra };

    explicit StudentFolder(std::string folder);
    ~StudentFolder();
    StudentFolder(StudentFolder&&) noexcept;
    StudentFolder& operator=(StudentFolder&&) noexcept;

    const std::string& Folder() const { return m_folder; }

    // Reads and compares the folder afresh against the scene in g_vertex and
    // g_light, with the pens of `scene`'s colour, for a client area of
    // `width` by `height` pixels. The comparison runs the stages again; the
    // scene tables are then put back as the window's own commands left
    // them, which new values not yet shown may have made differ.
    void Compare(const InputRecord& scene, int width, int height);
    bool Compared() const { return m_comparison != nullptr; }

    // "agrees", "differs", "no-folder", ... as the gradebook words it; empty
    // before the first comparison.
    std::string Verdict() const;
    // The difference picture's pixels, 0xFFRRGGBB row after row, and its
    // size; empty before the first comparison.
    const std::uint32_t* DifferencePixels() const;
    int Width() const;
    int Height() const;

    Fate FateAt(std::int64_t clientX, std::int64_t clientY) const;
    // The same for a table point (x, y), which is painted at client pixel
    // (x + 1, y + 1).
    Fate FateAtTablePoint(std::int32_t x, std::int32_t y) const { return FateAt(std::int64_t{x} + 1, std::int64_t{y} + 1); }
    // What the student's koncni.out says of a client pixel, in the words of
    // the tooltip: its line (the last listed there, as the window shows the
    // last one painted), or that it has none; with the fate.
    std::vector<std::string> FactLines(int clientX, int clientY) const;
    // One line for the stepping panel: the student's value for the table
    // point (x, y), to stand beside the reference's.
    std::string StepLine(std::int32_t x, std::int32_t y) const;

private:
    struct StudentLine {
        std::int64_t index = 0;  // into the points read
        double intensity = 0.0;
    };
    std::optional<StudentLine> LineAt(std::int64_t clientX, std::int64_t clientY) const;
    std::string LineName(std::int64_t index) const;

    std::string m_folder;
    std::unique_ptr<StudentComparison> m_comparison;
};

std::string_view FateWord(StudentFolder::Fate fate);
