// What the differing values of one stage file have in common, told once
// for the file: every one a unit of the last printed digit apart (rounded
// where the reference truncates, or the other way), every intensity off by
// the same factor or the same amount, StRobu numbered from 0. Fed the pairs
// of lines that differ, as the comparison meets them; nothing is kept but
// a few counts.
#pragma once

#include "grading/Diagnosis.h"
#include "grading/LineDifference.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace grading {

class ValuePattern {
public:
    // `fields`: the names of a line's numbers, in order ("x", "y", "StRobu").
    explicit ValuePattern(const FieldNames& fields);

    // A reference line and the student's line in its place, which differ.
    void Add(std::string_view expected, std::string_view found);

    // The diagnosis, when one pattern explains all `differing` lines.
    std::optional<DiagnosisNote> Diagnose(std::int64_t differing) const;

private:
    std::optional<std::size_t> m_intensity;  // the place of "intensity" among the fields
    std::optional<std::size_t> m_stRobu;     // the place of "StRobu"
    bool m_ruledOut = false;  // a pair no pattern explains was met
    std::int64_t m_pairs = 0;
    std::int64_t m_unitAbove = 0;  // lines whose every differing number is one unit of the last digit larger
    std::int64_t m_unitBelow = 0;
    std::int64_t m_unitEither = 0;
    std::int64_t m_stRobuLess = 0;  // lines where StRobu alone differs, one less
    bool m_stRobuZero = false;      // among them, a StRobu of 0: numbered from 0
    bool m_unscalable = false;      // an intensity differs where the reference's is 0
    std::int64_t m_intensityOnly = 0;
    double m_lowestRatio = 0, m_highestRatio = 0;
    double m_lowestShift = 0, m_highestShift = 0;
};

}  // namespace grading
