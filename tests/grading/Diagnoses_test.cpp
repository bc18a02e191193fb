// The diagnoses, each from a small fixture: a few pixels in rows, a few
// lines of values, an int1.out of three vertices.
#include "grading/SceneRecognition.h"
#include "grading/SpanDiagnosis.h"
#include "grading/ValuePattern.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

using namespace grading;

namespace {

// A span file of rows, each "y: x x x", numbered from 1 in order.
std::string Spans(const std::vector<std::pair<int, std::vector<int>>>& rows)
{
    // Lines are numbered through the whole file, not per row, so a pixel added or dropped shifts
    // the number of each line after it. The intensity is built from x and y alone: x 5, y 10 gives
    // 100000 + 50 + 10, printed as 0.100060. A pixel thus keeps its intensity when its row moves
    // or its number changes, and only the numbering and the set of pixels vary between the cases.
    std::string text;
    int number = 0;
    for (const auto& [y, xs] : rows)
        for (const int x : xs)
            text += " \t " + std::to_string(++number) + " \t " + std::to_string(x) + " \t  " + std::to_string(y)
                + " \t 0." + std::to_string(100000 + x * 10 + y) + "   \n";
    return text;
}

SpanPixels PixelsOf(const std::string& text)
{
    // The whole text goes in with one Add, and Finish closes the reading before the pixels are
    // used. Sorting for look-up is left to the caller, which does it for the reference only.
    SpanPixels pixels;
    pixels.Add(text);
    pixels.Finish();
    return pixels;
}

std::vector<std::string> Words(const std::vector<DiagnosisNote>& notes)
{
    // The words are copied into strings so that the result compares directly with a case's
    // expected list, order included.
    std::vector<std::string> words;
    for (const std::string_view word : DiagnosisWords(notes))
        words.emplace_back(word);
    return words;
}

// Rows as the program writes them: the left end, the right end, then the
// pixels between.
const std::vector<std::pair<int, std::vector<int>>> kRows{
    {10, {5, 9, 6, 7, 8}}, {11, {4, 10, 5, 6, 7, 8, 9}}, {12, {3, 11, 4, 5, 6, 7, 8, 9, 10}}};

std::vector<std::pair<int, std::vector<int>>> EachRow(const std::function<std::vector<int>(std::vector<int>)>& change)
{
    // Works on a copy, so kRows stays the reference for the other cases. In each row index 0 is
    // the left end and index 1 the right end, whatever the length: for {5, 9, 6, 7, 8}, xs[1] + 1
    // is 10, one past the right end, while xs.back() is 8, a pixel between.
    std::vector<std::pair<int, std::vector<int>>> rows = kRows;
    for (auto& row : rows)
        row.second = change(row.second);
    return rows;
}

TEST(DiagnoseSpans, NamesThePatternAcrossRowsOnceTheNumberingIsSetAside)
{
    // Drops row 11 with its 7 pixels, so row 12 is numbered from 6 instead of 13. That is why the
    // renumbering is expected as a note of its own beside the missing row.
    auto withoutRow = kRows;
    withoutRow.erase(withoutRow.begin() + 1);
    auto doubled = kRows;
    doubled.insert(doubled.begin() + 1, kRows[1]);
    // The parentheses matter: with braces the vector would hold the two iterators instead of the
    // rows between them. Only the rows turn round; the pixels within each keep their order.
    auto reversed = std::vector(kRows.rbegin(), kRows.rend());
    // Puts x 40 in place of x 5 in row 11, so one pixel is foreign to the reference and one of the
    // reference's is absent.
    auto wrongPixel = kRows;
    wrongPixel[1].second[2] = 40;
    // Row 10 ends at x 9, so the added 10 would pass for an extra pixel at the end, but the stray
    // 40 in row 11 is not explained by that. No diagnosis is expected for the two together.
    auto pastAndWrong = wrongPixel;
    pastAndWrong[0].second.push_back(10);
    auto belowLastRow = kRows;
    belowLastRow.push_back({13, {7}});
    const struct {
        const char* what;
        std::vector<std::pair<int, std::vector<int>>> rows;
        std::vector<std::string> words;
        const char* sentenceHolds;
    } cases[] = {
        {"the last pixel of each row", EachRow([](std::vector<int> xs) { xs.pop_back(); return xs; }),
            {"renumbered-pixels", "row-last-pixel-missing"}, "each row's last pixel is missing (in 3 of 3 rows)"},
        {"the first pixel of each row", EachRow([](std::vector<int> xs) { xs.erase(xs.begin()); return xs; }),
            {"renumbered-pixels", "row-first-pixel-missing"}, "numbered differently from line 1"},
        {"one pixel too many at each row's end", EachRow([](std::vector<int> xs) { xs.push_back(xs.back()); return xs; }),
            {"renumbered-pixels", "row-extra-pixel"}, "from line 6"},
        {"a row missing", withoutRow, {"renumbered-pixels", "row-missing"}, "1 row is missing (in 1 of 3 rows)"},
        {"a row doubled", doubled, {"renumbered-pixels", "row-doubled"}, "a row is written twice (in 1 of 3 rows)"},
        {"rows in another order", reversed, {"renumbered-pixels", "rows-reordered"}, "the reverse order"},
        {"one pixel past each row's right end", EachRow([](std::vector<int> xs) { xs.push_back(xs[1] + 1); return xs; }),
            {"renumbered-pixels", "row-extra-pixel"}, "each row has one pixel too many at its end (in 3 of 3 rows)"},
        {"one pixel before each row's left end, first",
            EachRow([](std::vector<int> xs) { xs.insert(xs.begin(), xs[0] - 1); return xs; }),
            {"renumbered-pixels", "row-extra-first-pixel"},
            "each row has one pixel too many at its start (in 3 of 3 rows)"},
        {"one pixel before each row's left end, last",
            EachRow([](std::vector<int> xs) { xs.push_back(xs[0] - 1); return xs; }),
            {"renumbered-pixels", "row-extra-first-pixel"}, "one pixel too many at its start"},
        {"each row's left end written twice, first",
            EachRow([](std::vector<int> xs) { xs.insert(xs.begin(), xs[0]); return xs; }),
            {"renumbered-pixels", "row-extra-first-pixel"}, "numbered differently from line 2"},
        {"two pixels past each row's right end",
            EachRow([](std::vector<int> xs) { xs.push_back(xs[1] + 1); xs.push_back(xs[1] + 2); return xs; }), {}, ""},
        {"a pixel past a row's right end and a pixel that is not the reference's", pastAndWrong, {}, ""},
        {"a pixel below the last row", belowLastRow, {}, ""},
        {"a pixel that is not the reference's", wrongPixel, {}, ""},
        {"the same file", kRows, {}, ""},
    };
    // The reference is read and sorted once, before the loop, and then serves every case.
    SpanPixels reference = PixelsOf(Spans(kRows));
    reference.SortForLookUp();
    for (const auto& c : cases) {
        const std::vector<DiagnosisNote> notes = DiagnoseSpans(reference, PixelsOf(Spans(c.rows)), 0.0);
        EXPECT_EQ(Words(notes), c.words) << c.what;
        std::string sentences;
        for (const DiagnosisNote& note : notes)
            sentences += note.sentence + "; ";
        EXPECT_NE(sentences.find(c.sentenceHolds), std::string::npos) << c.what << ": " << sentences;
    }
}

TEST(ValuePattern, SaysWhatTheDifferingValuesHaveInCommon)
{
    // The names stand in the order of the numbers on a line: "1 5 10 0.300000" is pixel 1, x 5, y
    // 10, intensity 0.3. A name alone does not settle whether a value can be rounded: x is whole
    // in an outline line, but printed as 300.000000 in a vertex line.
    const FieldNames spanFields{"pixel", "x", "y", "intensity"};
    const FieldNames orderFields{"x", "y", "z", "StRobu"};
    const FieldNames outlineFields{"x", "y"};
    const FieldNames intensityFields{"vertex", "x", "y", "intensity"};
    // Each pair is the expected line, then the found one. A pattern must hold for all the pairs:
    // 0.36 / 0.4 and 0.18 / 0.2 are both 0.9, so the intensity is scaled, while 0.9 / 0.4 and 0.25
    // / 0.2 give 2.25 and 1.25, and the differences 0.5 and 0.05 do not match either. The last
    // digit is the last one printed, so 0.3 to 0.4 is one unit just as 0.300001 to 0.300000 is.
    const struct {
        const char* what;
        FieldNames fields;
        std::vector<std::pair<std::string, std::string>> pairs;
        const char* word;  // empty: no diagnosis
    } cases[] = {
        {"a unit more in the last digit", spanFields,
            {{"1 5 10 0.300000", "1 5 10 0.300001"}, {"2 6 10 0.200004", "2 6 10 0.200005"}}, "rounded-not-truncated"},
        {"a unit less", spanFields, {{"1 5 10 0.300001", "1 5 10 0.300000"}}, "truncated-not-rounded"},
        {"a unit either way", spanFields,
            {{"1 5 10 0.300001", "1 5 10 0.300000"}, {"2 6 10 0.3", "2 6 10 0.4"}}, "last-digit"},
        {"the same factor", spanFields,
            {{"1 5 10 0.400000", "1 5 10 0.360000"}, {"2 6 10 0.200000", "2 6 10 0.180000"}}, "intensity-scaled"},
        {"the same amount", spanFields,
            {{"1 5 10 0.400000", "1 5 10 0.410000"}, {"2 6 10 0.200000", "2 6 10 0.210000"}}, "intensity-shifted"},
        {"StRobu from 0", orderFields,
            {{" x = 300, y = 100, z = 0, StRobu = 1", " x = 300, y = 100, z = 0, StRobu = 0"},
                {" x = 301, y = 101, z = 0, StRobu = 3", " x = 301, y = 101, z = 0, StRobu = 2"}},
            "strobu-from-zero"},
        {"values with nothing in common", spanFields,
            {{"1 5 10 0.400000", "1 5 10 0.900000"}, {"2 6 10 0.200000", "2 6 10 0.250000"}}, ""},
        {"a unit more in a vertex's x, a real", intensityFields,
            {{" Intenziteta ogljisca 1 I(300.000000,100.000000) = 0.297804 ",
                " Intenziteta ogljisca 1 I(300.000001,100.000000) = 0.297804 "}},
            "rounded-not-truncated"},
        // Whole numbers have no digit that rounds: one more or one less is
        // a wrong number, not a rounding.
        {"StRobu one more, a whole number", orderFields,
            {{" x = 300, y = 100, z = 0, StRobu = 1", " x = 300, y = 100, z = 0, StRobu = 2"},
                {" x = 301, y = 101, z = 0, StRobu = 2", " x = 301, y = 101, z = 0, StRobu = 3"}},
            ""},
        {"x one less, a whole number", outlineFields, {{"300, 100 ", "299, 100 "}, {"301, 101 ", "300, 101 "}}, ""},
        {"a span's x and y one more, whole numbers", spanFields, {{"1 5 10 0.300000", "1 6 11 0.300000"}}, ""},
        {"StRobu one less where none is 0", orderFields,
            {{" x = 300, y = 100, z = 0, StRobu = 3", " x = 300, y = 100, z = 0, StRobu = 2"},
                {" x = 301, y = 101, z = 0, StRobu = 2", " x = 301, y = 101, z = 0, StRobu = 1"}},
            ""},
        {"intensities printed as whole numbers", spanFields,
            {{"1 5 10 0.400000", "1 5 10 0"}, {"2 6 10 0.200000", "2 6 10 0"}}, ""},
        {"every intensity 0", spanFields,
            {{"1 5 10 0.400000", "1 5 10 0.000000"}, {"2 6 10 0.200000", "2 6 10 0.000000"}}, ""},
        {"one wrong intensity is no pattern", spanFields, {{"1 5 10 0.400000", "1 5 10 0.700000"}}, ""},
        {"an intensity where the reference's is 0", spanFields,
            {{"1 5 10 0.400000", "1 5 10 0.360000"}, {"2 6 10 0.200000", "2 6 10 0.180000"},
                {"3 7 10 0.000000", "3 7 10 0.050000"}},
            ""},
    };
    for (const auto& c : cases) {
        // A new pattern for each case, since Add gathers what the lines have in common and one
        // case must not colour the next.
        ValuePattern pattern(c.fields);
        for (const auto& [expected, found] : c.pairs)
            pattern.Add(expected, found);
        // The argument is the number of differing lines in the file. Here it equals the pairs
        // added, so no line is left unexplained; the check after the loop passes 2 with only one
        // pair added.
        const std::optional<DiagnosisNote> note = pattern.Diagnose(static_cast<std::int64_t>(c.pairs.size()));
        // A missing note becomes an empty word, so one comparison covers both the named patterns
        // and the cases without a diagnosis.
        EXPECT_EQ(note.has_value() ? std::string(DiagnosisWord(note->kind)) : std::string(), c.word) << c.what;
    }
    ValuePattern partly(spanFields);
    partly.Add("1 5 10 0.300000", "1 5 10 0.300001");
    EXPECT_FALSE(partly.Diagnose(2).has_value()) << "one of two differing lines explained is no pattern";
}

std::string Intensities(const char* one, const char* two, const char* three)
{
    // Each argument continues right after "I(" and so brings the coordinates, the closing bracket
    // and the value: "320.000000,80.000000) = 0.549939 ".
    return std::string("\n Intenziteta ogljisca 1 I(") + one + "\n\n Intenziteta ogljisca 2 I(" + two
        + "\n\n Intenziteta ogljisca 3 I(" + three + "\n";
}

TEST(RecogniseScene, TellsTheFilesOfAnotherSceneByTheirVertices)
{
    // The reference's vertices differ from those of the built-in triangle, so finding the built-in
    // ones marks the files as another scene's.
    const std::string reference
        = Intensities("320.000000,80.000000) = 0.549939 ", "180.000000,260.000000) = 0.9 ", "470.000000,240.000000) = 0.2 ");
    // The first two cases move the vertices. "Another light" keeps all three and changes only the
    // intensity at vertex 1, so the scene is the same and the light is named. Text without
    // vertices gives nothing to compare and no note.
    const struct {
        const char* what;
        std::string found;
        const char* word;
        const char* sentenceHolds;
    } cases[] = {
        {"the built-in triangle",
            Intensities("300.000000,100.000000) = 0.297804 ", "150.000000,250.000000) = 0.935674 ",
                "450.000000,250.000000) = 0.227770 "),
            "built-in-scene", "the files of the built-in triangle"},
        {"another triangle",
            Intensities("300.000000,90.000000) = 0.1 ", "170.000000,250.000000) = 0.2 ", "460.000000,250.000000) = 0.3 "),
            "other-scene", "vertices (300, 90), (170, 250), (460, 250)"},
        {"another light",
            Intensities("320.000000,80.000000) = 0.479124 ", "180.000000,260.000000) = 0.9 ", "470.000000,240.000000) = 0.2 "),
            "light-differs", "vertex 1: 0.549939 expected, 0.479124 found"},
        {"the same scene", reference, "", ""},
        {"no vertices", "garbage\n", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<DiagnosisNote> note = RecogniseScene(reference, c.found, 0.0);
        EXPECT_EQ(note.has_value() ? std::string(DiagnosisWord(note->kind)) : std::string(), c.word) << c.what;
        // The sentence is read only when there is a note; a note that is missing has already
        // failed the comparison of words above.
        if (note.has_value()) {
            EXPECT_NE(note->sentence.find(c.sentenceHolds), std::string::npos) << c.what << ": " << note->sentence;
        }
    }
}

// A line whose numbers no pixel can hold (the comparison fuzzer's "1e86")
// is no pixel, counted among the other lines, instead of a conversion the
// language leaves undefined.
TEST(SpanPixelsOfAFile, NumbersBeyondWhatAPixelHoldsAreNoPixel)
{
    // One number is out of range in each of the first four lines: x 1e86, y 1e300, intensity 1e39,
    // above a float's largest of about 3.4e38, and x -3000000000, below the 32-bit minimum of
    // -2147483648. Only the fifth line, x 6 and y 7, is a pixel.
    const SpanPixels pixels = PixelsOf("1 1e86 5 0.5\n2 3 1e300 0.5\n3 4 5 1e39\n4 -3000000000 5 0.5\n5 6 7 0.25\n");
    // Stops the test here if the count is wrong, since the next line reads the first pixel.
    ASSERT_EQ(pixels.Pixels().size(), 1u);
    EXPECT_EQ(pixels.Pixels()[0].x, 6);
    EXPECT_EQ(pixels.OtherLines(), 4);
}

}  // namespace
