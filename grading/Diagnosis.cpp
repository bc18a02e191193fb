/*
 * Gives each diagnosis its fixed gradebook word by using the enumerator's value as an index into a
 * table, and reduces a list of notes to its distinct words.
 */
#include "grading/Diagnosis.h"

#include <algorithm>
#include <array>

namespace grading {

namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, kDiagnosisCount> kDiagnosisWords{
    "renumbered-pixels",
    "row-last-pixel-missing",
    "row-first-pixel-missing",
    "row-extra-pixel",
    "row-extra-first-pixel",
    "row-missing",
    "row-doubled",
    "rows-reordered",
    "lines-reordered",
    "fields-swapped",
    "rounded-not-truncated",
    "truncated-not-rounded",
    "last-digit",
    "intensity-scaled",
    "intensity-shifted",
    "strobu-from-zero",
    "built-in-scene",
    "other-scene",
    "light-differs",
    "empty-file",
    "binary-file",
    "same-as-others",
};

}  // namespace

std::string_view DiagnosisWord(Diagnosis diagnosis)
{
    // The index is not checked, so the table and the enumeration must change together: a word left
    // out shifts those after it and leaves the last entry empty, and it still compiles.
    return kDiagnosisWords[static_cast<std::size_t>(diagnosis)];
}

std::vector<std::string_view> DiagnosisWords(const std::vector<DiagnosisNote>& notes)
{
    std::vector<std::string_view> words;
    for (const DiagnosisNote& note : notes)
        if (std::find(words.begin(), words.end(), DiagnosisWord(note.kind)) == words.end())
            words.push_back(DiagnosisWord(note.kind));
    return words;
}

}  // namespace grading
