#include "grading/ValuePattern.h"

#include "grading/LineNumbers.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace core;

namespace grading {

namespace {

constexpr std::size_t kMostNumbers = 8;

// The printed intensities have six decimals: two values that differ by the
// same amount differ by it to within a unit or two of the last one.
constexpr double kShiftSlack = 2.5e-6;
// And by the same factor to within a thousandth.
constexpr double kRatioSlack = 1e-3;

std::optional<std::size_t> PlaceOf(const FieldNames& fields, std::string_view name)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == name)
            return i;
    return std::nullopt;
}

std::string Lines(std::int64_t count)
{
    return "in " + Counted(count, "line", "lines") + " that differ";
}

// "1.25" or "0.9", short.
std::string Short(double value)
{
    const double rounded = std::round(value * 10000.0) / 10000.0;
    return ShortestRealText(rounded);
}

}  // namespace

ValuePattern::ValuePattern(const FieldNames& fields)
    : m_intensity(PlaceOf(fields, "intensity"))
    , m_stRobu(PlaceOf(fields, "StRobu"))
{
}

void ValuePattern::Add(std::string_view expected, std::string_view found)
{
    // One pair that no pattern explains rules every pattern out: the rest
    // are not read, which keeps a file that differs everywhere cheap.
    if (m_ruledOut)
        return;
    m_ruledOut = true;
    std::array<LineNumber, kMostNumbers> want{};
    std::array<LineNumber, kMostNumbers> got{};
    const std::size_t count = NumbersOf(expected, want);
    if (count == 0 || count > kMostNumbers || NumbersOf(found, got) != count)
        return;
    ++m_pairs;
    bool above = true, below = true, anyDiffers = false;
    std::size_t differing = 0;
    std::size_t lastDiffering = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (want[i].text == got[i].text)
            continue;
        anyDiffers = true;
        ++differing;
        lastDiffering = i;
        // Only a real's last digit is rounded or truncated: a whole number
        // one apart (an x, a StRobu) is a wrong number, not a rounding.
        const bool real = want[i].decimals > 0 && got[i].decimals == want[i].decimals;
        const double unit = std::pow(10.0, -want[i].decimals);
        const double apart = std::fabs(got[i].value) - std::fabs(want[i].value);
        const bool oneUnit = real && std::fabs(std::fabs(apart) - unit) < unit * 1e-3
            && (want[i].value >= 0) == (got[i].value >= 0);
        above = above && oneUnit && apart > 0;
        below = below && oneUnit && apart < 0;
    }
    if (!anyDiffers)
        return;
    m_unitAbove += above ? 1 : 0;
    m_unitBelow += below ? 1 : 0;
    m_unitEither += above || below ? 1 : 0;
    m_ruledOut = !(above || below);
    if (differing != 1)
        return;
    const LineNumber& wanted = want[lastDiffering];
    const LineNumber& given = got[lastDiffering];
    if (m_stRobu == lastDiffering && given.value == wanted.value - 1) {
        ++m_stRobuLess;
        m_stRobuZero = m_stRobuZero || given.value == 0;
        m_ruledOut = false;
    }
    // An intensity printed as a whole number has lost its value; it is
    // neither scaled nor shifted. One whose reference is 0 has no factor.
    if (m_intensity == lastDiffering && given.decimals > 0) {
        m_ruledOut = false;
        m_unscalable = m_unscalable || wanted.value == 0;
        const double ratio = wanted.value != 0 ? given.value / wanted.value : 0.0;
        const double shift = given.value - wanted.value;
        if (m_intensityOnly++ == 0) {
            m_lowestRatio = m_highestRatio = ratio;
            m_lowestShift = m_highestShift = shift;
        } else {
            m_lowestRatio = std::min(m_lowestRatio, ratio);
            m_highestRatio = std::max(m_highestRatio, ratio);
            m_lowestShift = std::min(m_lowestShift, shift);
            m_highestShift = std::max(m_highestShift, shift);
        }
    }
}

std::optional<DiagnosisNote> ValuePattern::Diagnose(std::int64_t differing) const
{
    if (m_ruledOut || differing <= 0 || m_pairs != differing)
        return std::nullopt;
    if (m_stRobuLess == differing && m_stRobuZero)
        return DiagnosisNote{Diagnosis::StRobuFromZero,
            "StRobu is numbered from 0: one less than the reference's " + Lines(differing)};
    if (m_unitAbove == differing)
        return DiagnosisNote{Diagnosis::RoundedNotTruncated,
            "every differing value is one unit of the last printed digit larger than the reference's: rounded where "
            "the reference truncates (" + Lines(differing) + ")"};
    if (m_unitBelow == differing)
        return DiagnosisNote{Diagnosis::TruncatedNotRounded,
            "every differing value is one unit of the last printed digit smaller than the reference's: truncated "
            "where the reference rounds (" + Lines(differing) + ")"};
    if (m_unitEither == differing)
        return DiagnosisNote{Diagnosis::LastDigit,
            "every differing value is one unit of the last printed digit apart from the reference's, either way ("
                + Lines(differing) + ")"};
    // One line alone has a factor and an amount of its own: the same one
    // for every line is a pattern only where there are two lines or more.
    if (m_intensityOnly != differing || differing < 2)
        return std::nullopt;
    const double middleRatio = (m_lowestRatio + m_highestRatio) / 2;
    if (!m_unscalable && std::fabs(middleRatio) > kRatioSlack && std::fabs(middleRatio - 1) > kRatioSlack
        && m_highestRatio - m_lowestRatio <= kRatioSlack * std::fabs(middleRatio))
        return DiagnosisNote{Diagnosis::IntensityScaled,
            "every differing intensity is the reference's times the same factor, about " + Short(middleRatio) + " ("
                + Lines(differing) + ")"};
    if (m_highestShift - m_lowestShift <= kShiftSlack)
        return DiagnosisNote{Diagnosis::IntensityShifted,
            "every differing intensity is off by the same amount, about " + Short((m_lowestShift + m_highestShift) / 2)
                + " (" + Lines(differing) + ")"};
    return std::nullopt;
}

}  // namespace grading
