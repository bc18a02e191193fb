// What a student's mistake is, named for the student: a word from a
// closed list for the gradebooks, and a sentence for the report that says
// what the lines have in common ("each row's last pixel is missing, in 369
// of 369 rows"). A diagnosis is made only where the files differ and one
// thing explains them; the line-by-line differences are still listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grading {

// The list is closed: the manual page lists each word, and a grading
// script may rely on finding no other. Each has its word (DiagnosisWord).
enum class Diagnosis {
    RenumberedPixels,     // "renumbered-pixels": koncni.out's pixels agree, numbered differently
    RowLastPixelMissing,  // "row-last-pixel-missing": each row lacks its last pixel
    RowFirstPixelMissing, // "row-first-pixel-missing": each row lacks its first pixel
    RowExtraPixel,        // "row-extra-pixel": one pixel too many at each row's end
    RowExtraFirstPixel,   // "row-extra-first-pixel": one pixel too many at each row's start
    RowMissing,           // "row-missing": whole rows of pixels missing
    RowDoubled,           // "row-doubled": whole rows of pixels written twice
    RowsReordered,        // "rows-reordered": the rows in another order
    LinesReordered,       // "lines-reordered": the same lines in another order
    FieldsSwapped,        // "fields-swapped": two numbers swapped in every line that differs (x and y)
    RoundedNotTruncated,  // "rounded-not-truncated": one unit of the last digit more, rounded
    TruncatedNotRounded,  // "truncated-not-rounded": one unit of the last digit less, truncated
    LastDigit,            // "last-digit": one unit of the last printed digit, either way
    IntensityScaled,      // "intensity-scaled": every intensity off by the same factor
    IntensityShifted,     // "intensity-shifted": every intensity off by the same amount
    StRobuFromZero,       // "strobu-from-zero": test.out's StRobu numbered from 0
    BuiltInScene,         // "built-in-scene": the files of the built-in triangle
    OtherScene,           // "other-scene": the files of a triangle with other vertices
    LightDiffers,         // "light-differs": the vertices agree, their intensities differ
    EmptyFile,            // "empty-file": the file holds nothing
    BinaryFile,           // "binary-file": the file is not text
    SameAsOthers,         // "same-as-others": the same wrong file as in other folders
};

inline constexpr int kDiagnosisCount = 22;

struct DiagnosisNote {
    Diagnosis kind;
    // For the report: "each row's last pixel is missing (in 369 of 369
    // rows)". May hold a student's text, spelled out already.
    std::string sentence;
};

std::string_view DiagnosisWord(Diagnosis diagnosis);

// The words of `notes`, each once, in the order first met.
std::vector<std::string_view> DiagnosisWords(const std::vector<DiagnosisNote>& notes);

}  // namespace grading
