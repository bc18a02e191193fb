/*
 * Turns a graded class into two texts with the same rows: a CSV table, and a JSON document that
 * also holds the differing lines. GradebookRows decides the rows, matching folders to the roster
 * when there is one, and both writers walk its result. A null folder in a row means a student
 * without a submission, and null carried cells mean there is no roster entry to take them from.
 * The CSV goes by position, so the header in GradebookCsv and the cells in WriteCsvRow must change
 * together. Folder names, student names and roster cells pass through CsvField or JsonName on
 * their way out.
 */
#include "reports/Gradebook.h"

#include "core/files/StageFileNames.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "grading/FormatDifference.h"

#include <iomanip>
#include <sstream>

using namespace core;
using namespace grading;

namespace reports {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The starts of a cell that a spreadsheet takes as a formula: "=", "+",
// "-", "@", a tab and a carriage return, and the full-width "=", "+", "-"
// and "@" that some spreadsheets read as their ASCII forms.
constexpr std::string_view kFormulaStarts[] = {"=", "+", "-", "@", "\t", "\r",
    "\xEF\xBC\x9D", "\xEF\xBC\x8B", "\xEF\xBC\x8D", "\xEF\xBC\xA0"};

// An empty field starts no formula. A plain "-5" does by this test, which is why counts and scores
// are written without CsvField.
bool StartsAFormula(std::string_view field)
{
    for (const std::string_view start : kFormulaStarts)
        if (field.starts_with(start))
            return true;
    return false;
}

// A field as RFC 4180 has it, a name spelled out as everywhere else. The
// controls a terminal obeys are spelled out as "\xNN" as well, since a
// gradebook written to standard output reaches the terminal; the line ends
// a quoted field may hold stay. A cell a spreadsheet would take as a
// formula is guarded as the OWASP advice on CSV injection has it: a single
// quote before it, which the spreadsheet shows as text, and the field
// quoted.
std::string CsvField(std::string_view text)
{
    std::string valid;
    for (const char c : SpelledOutName(text)) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab, carriage return and line feed pass through here: the quoting below deals with line
        // ends, and a tab needs none in a comma-separated file.
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f) {
            AppendByteEscape(valid, byte);
        } else {
            valid += c;
        }
    }
    // Tested on the spelled-out text, since that is what the spreadsheet will see, and before the
    // guard quote is added, which would hide the start.
    const bool formula = StartsAFormula(valid);
    if (formula)
        valid = std::string(1, '\'') + valid;
    // A guarded field is quoted even without a comma or quote in it: =1+2 becomes "'=1+2", while a
    // plain word goes out bare.
    if (!formula && valid.find_first_of(",\"\r\n") == std::string::npos)
        return valid;
    std::string quoted = "\"";
    for (const char c : valid)
    {
        // A quote inside the field is doubled, so a"b is written as "a""b".
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// Expects text that is already spelled out; JsonString and JsonName do that first. Escaping the
// backslash here makes a spelled-out byte read back from the JSON as the visible text and not as
// the byte. Bytes from 0x80 up pass unchanged.
std::string JsonQuoted(std::string_view spelled)
{
    std::string json = "\"";
    for (const char c : spelled) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
        {
            json += '\\';
            json += c;
        }
        else if (c == '\n')
            json += "\\n";
        else if (c == '\t')
            json += "\\t";
        else if (c == '\r')
            json += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xf];
        } else
            json += c;
    }
    return json + "\"";
}

// A JSON string of the program's own text, what a terminal would obey
// beyond ASCII spelled out.
std::string JsonString(std::string_view text)
{
    return JsonQuoted(SpelledOutBeyondAscii(text));
}

// A JSON string of a name or a line from a student, spelled out as
// everywhere else.
std::string JsonName(std::string_view text)
{
    return JsonQuoted(SpelledOutName(text));
}

// These words are part of the JSON's format, beside "missing-at-end" and "extra-at-end" from
// WriteJsonEnds. The empty return is for a value outside the enum.
std::string_view KindWord(DifferentLine::Kind kind)
{
    switch (kind) {
    case DifferentLine::Kind::Differs:
        return "differs";
    case DifferentLine::Kind::Extra:
        return "extra";
    case DifferentLine::Kind::Missing:
        return "missing";
    }
    return {};
}

void WriteJsonDifference(std::ostream& out, const DifferentLine& line)
{
    out << "{\"kind\": " << JsonString(KindWord(line.kind)) << ", \"line\": " << line.line
        << ", \"found_line\": " << line.foundLine << ", \"meaning\": " << JsonString(line.meaning)
        << ", \"what\": " << JsonString(line.difference.what) << ", \"expected\": " << JsonName(line.expected)
        << ", \"found\": " << JsonName(line.found) << "}";
}

// A file's count of missing lines: every line of the reference when the
// file itself is missing.
std::int64_t MissingLines(const FileComparison& file)
{
    return file.outcome == FileComparison::Outcome::Missing ? file.expectedLines : file.LinesMissing();
}

// Whether the file's lines were compared at all: not for a file that cannot
// be read, is a link or had no reference formed for it.
bool LinesCounted(const FileComparison& file)
{
    // A missing file does count as compared: its cells then show the whole reference as missing,
    // through MissingLines.
    return file.outcome != FileComparison::Outcome::Unreadable && file.outcome != FileComparison::Outcome::SymbolicLink
        && file.outcome != FileComparison::Outcome::NotCompared;
}

std::string SceneName(const GradingSetting& setting)
{
    return setting.scene.empty() ? std::string(kBuiltInSceneWord) : setting.scene;
}

std::string ScoreText(double score)
{
    return ShortestRealText(score);
}

// Puts several words into one cell with single spaces between them; an empty list gives an empty
// cell.
template <typename Words>
std::string Joined(const Words& words)
{
    std::string joined;
    for (const std::string_view word : words) {
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

void WriteJsonDiagnoses(std::ostream& out, const std::vector<DiagnosisNote>& notes)
{
    out << "[";
    for (std::size_t i = 0; i < notes.size(); ++i)
        out << (i == 0 ? "" : ", ") << "{\"word\": " << JsonString(DiagnosisWord(notes[i].kind))
            << ", \"sentence\": " << JsonString(notes[i].sentence) << "}";
    out << "]";
}

// The lines missing or extra at the end, as one difference each, after the
// lines shown: a reader of the JSON finds every kind of difference there.
void WriteJsonEnds(std::ostream& out, const FileComparison& file, bool first)
{
    const std::int64_t foundBeforeEnd = file.expectedLines - file.missingLines - file.droppedLines + file.insertedLines;
    // If reading stopped early, the rest of the file is unknown, so its end is not reported as
    // missing.
    if (file.missingLines > 0 && file.readInFull) {
        out << (first ? "" : ", ") << "{\"kind\": \"missing-at-end\", \"line\": "
            << file.expectedLines - file.missingLines + 1 << ", \"found_line\": " << foundBeforeEnd + 1
            << ", \"count\": " << file.missingLines << ", \"meaning\": " << JsonString(file.firstMissingMeaning)
            << ", \"what\": " << JsonString(std::to_string(file.missingLines) + " missing at the end")
            << ", \"expected\": " << JsonName(file.firstMissingLine) << ", \"found\": \"\"}";
        // An entry has been written, so one that follows needs its comma.
        first = false;
    }
    // No reference line corresponds to the surplus, so "line" is the last line of the reference,
    // and "found_line" is where the surplus begins.
    if (file.extraLines > 0)
        out << (first ? "" : ", ") << "{\"kind\": \"extra-at-end\", \"line\": " << file.expectedLines
            << ", \"found_line\": " << foundBeforeEnd + 1 << ", \"count\": " << file.extraLines
            << ", \"meaning\": \"\", \"what\": "
            << JsonString(std::to_string(file.extraLines) + " more than expected at the end")
            << ", \"expected\": \"\", \"found\": " << JsonName(file.firstExtraLine) << "}";
}

void WriteJsonFile(std::ostream& out, const FileComparison& file)
{
    out << "        {\"file\": " << JsonString(file.fileName) << ", \"found_as\": " << JsonName(file.foundAs)
        << ", \"verdict\": " << JsonString(FileVerdictWord(file)) << ", \"diagnoses\": ";
    WriteJsonDiagnoses(out, file.diagnoses);
    out << ", \"differing\": " << file.differentLines << ", \"format_only\": " << file.formatOnlyLines
        << ", \"missing\": " << MissingLines(file) << ", \"extra\": " << file.LinesExtra()
        << ", \"first_line\": " << file.firstDifferentLine
        << ", \"read_in_full\": " << (file.readInFull ? "true" : "false") << ", \"format\": [";
    // A copy, as the sentence on CRLF line ends goes in front and the one on an unended last line
    // goes behind, while the comparison itself stays const.
    std::vector<std::string> format = file.formatDifferences;
    if (file.crlfLines > 0)
        format.insert(format.begin(), CrlfSentence(file.crlfLines, file.expectedLines, file.firstCrlfLine));
    if (file.lastLineUnended)
        format.push_back("the last line has no line end");
    for (std::size_t i = 0; i < format.size(); ++i)
        out << (i == 0 ? "" : ", ") << JsonString(format[i]);
    out << "], \"whole_file\": " << JsonString(file.wholeFile) << ", \"differences\": [";
    for (std::size_t i = 0; i < file.shown.size(); ++i) {
        out << (i == 0 ? "" : ", ");
        WriteJsonDifference(out, file.shown[i]);
    }
    // The end entries continue the same array, so they need to know whether a shown line came
    // before them.
    WriteJsonEnds(out, file, file.shown.empty());
    out << "]}";
}

// `carried` may be null, for a folder the roster does not list; the keys are then written with
// empty values. Otherwise it must have a cell for each carried column, as the index is not
// checked.
void WriteJsonCarried(std::ostream& out, const Roster& roster, const std::vector<std::string>* carried)
{
    out << ", \"roster\": {";
    for (std::size_t i = 0; i < roster.carriedColumns.size(); ++i)
        out << (i == 0 ? "" : ", ") << JsonName(roster.carriedColumns[i]) << ": "
            << JsonName(carried != nullptr ? (*carried)[i] : std::string());
    out << "}";
}

// A student without a submission gets the same keys as the others, with an empty folder name, a
// score of 0 and empty arrays, so a reader need not test for them. Two keys do come and go:
// "roster" is there when the class has a roster, and "more" on an accident when its count is above
// zero.
void WriteJsonRow(std::ostream& out, const ClassGrade& grade, const GradebookRow& row)
{
    const FolderGrade* folder = row.folder;
    out << "    {\"folder\": " << JsonName(folder != nullptr ? folder->folder : std::string()) << ", \"verdict\": "
        << JsonString(folder != nullptr ? FolderVerdictWord(folder->verdict) : kNoSubmissionWord)
        << ", \"student\": " << JsonName(row.student) << ", \"score\": " << ScoreText(folder != nullptr ? FolderScore(*folder, grade.setting) : 0.0)
        << ", \"diagnoses\": ";
    WriteJsonDiagnoses(out, folder != nullptr ? folder->diagnoses : std::vector<DiagnosisNote>{});
    out << ", \"diagnosis_words\": [";
    if (folder != nullptr) {
        const std::vector<std::string_view> words = FolderDiagnosisWords(*folder);
        for (std::size_t i = 0; i < words.size(); ++i)
            out << (i == 0 ? "" : ", ") << JsonString(words[i]);
    }
    out << "]";
    if (grade.roster.has_value())
        WriteJsonCarried(out, *grade.roster, row.carried);
    out << ", \"accidents\": [";
    if (folder != nullptr)
        for (std::size_t i = 0; i < folder->accidents.size(); ++i)
            out << (i == 0 ? "" : ", ") << "{\"word\": " << JsonString(AccidentWord(folder->accidents[i].kind))
                << ", \"detail\": " << JsonName(folder->accidents[i].detail)
                << (folder->accidents[i].more > 0 ? ", \"more\": " + std::to_string(folder->accidents[i].more) : "")
                << "}";
    out << "],\n      \"files\": [\n";
    if (folder != nullptr)
        for (std::size_t i = 0; i < folder->comparison.files.size(); ++i) {
            WriteJsonFile(out, folder->comparison.files[i]);
            out << (i + 1 < folder->comparison.files.size() ? ",\n" : "\n");
        }
    out << "      ]}";
}

// Writes exactly five cells, each with its comma in front, to match the five headings per stage
// file in GradebookCsv.
void WriteCsvFileCells(std::ostream& out, const FileComparison& file)
{
    out << "," << FileVerdictWord(file);
    if (!LinesCounted(file)) {
        // Left empty and not 0, since a zero would say that the lines were compared and agreed.
        out << ",,,,";
        return;
    }
    out << "," << file.differentLines << "," << MissingLines(file) << "," << file.LinesExtra() << ","
        << file.firstDifferentLine;
}

// Relies on the comparison having one entry per stage file, in the order of kStageFileNames: the
// cells of the files carry no names, so a missing entry would shift the columns after it.
void WriteCsvRow(std::ostream& out, const ClassGrade& grade, const GradebookRow& row)
{
    const FolderGrade* folder = row.folder;
    if (folder != nullptr) {
        out << CsvField(folder->folder) << "," << FolderVerdictWord(folder->verdict) << ","
            << CsvField(Joined(AccidentWords(*folder)));
        for (const FileComparison& file : folder->comparison.files)
            WriteCsvFileCells(out, file);
    } else {
        // An empty folder cell, the verdict word and an empty accidents cell; the loop then adds
        // five empty cells per stage file, so the student's name lands in its own column.
        out << "," << kNoSubmissionWord << ",";
        for (std::size_t i = 0; i < kStageFileNames.size(); ++i)
            out << ",,,,,";
    }
    out << "," << CsvField(row.student) << ","
        << ScoreText(folder != nullptr ? FolderScore(*folder, grade.setting) : 0.0) << ","
        << CsvField(SceneName(grade.setting)) << ","
        << CsvField(folder != nullptr ? Joined(FolderDiagnosisWords(*folder)) : std::string());
    // The format-only counts have a loop of their own because their headings stand after the
    // diagnoses, apart from the other cells of the file.
    for (std::size_t i = 0; i < kStageFileNames.size(); ++i) {
        out << ",";
        if (folder != nullptr && LinesCounted(folder->comparison.files[i]))
            out << folder->comparison.files[i].formatOnlyLines;
    }
    // A folder outside the roster gets empty cells here, which keeps its row as long as the
    // others.
    if (grade.roster.has_value())
        for (std::size_t i = 0; i < grade.roster->carriedColumns.size(); ++i)
            out << "," << (row.carried != nullptr ? CsvField((*row.carried)[i]) : std::string());
    // RFC 4180 ends a record with CRLF, so this does not depend on the platform's line end.
    out << "\r\n";
}

}  // namespace

// The rows point into `grade` and own only the student's name, so `grade` must outlive them and
// its folders and roster must not change meanwhile.
std::vector<GradebookRow> GradebookRows(const ClassGrade& grade)
{
    std::vector<GradebookRow> rows;
    if (!grade.roster.has_value()) {
        for (const FolderGrade& folder : grade.folders)
            rows.push_back({&folder, folder.student, nullptr});
        return rows;
    }
    // Marks the folders already given to a student. Two roster entries with the same name then get
    // different folders, in folder order, and the second gets none if there is just one. The names
    // must match exactly.
    std::vector<bool> taken(grade.folders.size(), false);
    for (const Roster::Student& student : grade.roster->students) {
        GradebookRow row{nullptr, student.name, &student.carried};
        for (std::size_t i = 0; i < grade.folders.size(); ++i)
            if (!taken[i] && grade.folders[i].student == student.name) {
                taken[i] = true;
                row.folder = &grade.folders[i];
                break;
            }
        rows.push_back(row);
    }
    // Folders no roster entry claimed still get a row, after the roster's, so work under an
    // unlisted name is not lost. A second folder of a student listed once ends up here too.
    for (std::size_t i = 0; i < grade.folders.size(); ++i)
        if (!taken[i])
            rows.push_back({&grade.folders[i], grade.folders[i].student, nullptr});
    return rows;
}

std::string GradebookCsv(const ClassGrade& grade)
{
    std::ostringstream out;
    out << "folder,verdict,accidents";
    // Five headings per file, in the order WriteCsvFileCells writes them; a stage file test.out
    // gives "test.out verdict" up to "test.out first line".
    for (const char* fileName : kStageFileNames)
        for (const char* field : {" verdict", " differing", " missing", " extra", " first line"})
            out << "," << CsvField(fileName + std::string(field));
    out << ",student,score,scene,diagnoses";
    for (const char* fileName : kStageFileNames)
        out << "," << CsvField(fileName + std::string(" format-only"));
    // Written under the same condition as the cells in WriteCsvRow; without a roster neither has
    // these columns.
    if (grade.roster.has_value())
        for (const std::string& column : grade.roster->carriedColumns)
            out << "," << CsvField(column);
    out << "\r\n";
    for (const GradebookRow& row : GradebookRows(grade))
        WriteCsvRow(out, grade, row);
    return out.str();
}

std::string GradebookJson(const ClassGrade& grade)
{
    std::ostringstream out;
    // Fifteen digits show a tolerance of 0.1 as 0.1, where seventeen would give
    // 0.10000000000000001. The scores are formatted by ShortestRealText and do not depend on this.
    out << "{\"scene\": " << JsonName(SceneName(grade.setting)) << ", \"tolerance\": " << std::setprecision(15)
        << grade.setting.tolerance << ", \"ignore_format\": " << (grade.setting.ignoreFormat ? "true" : "false")
        << ", \"points\": [";
    for (std::size_t i = 0; i < grade.setting.points.size(); ++i)
        out << (i == 0 ? "" : ", ") << ScoreText(grade.setting.points[i]);
    out << "], \"warnings\": [";
    for (std::size_t i = 0; i < grade.warnings.size(); ++i)
        out << (i == 0 ? "" : ", ") << JsonString(grade.warnings[i]);
    out << "],\n  \"folders\": [\n";
    // Kept in a variable because the last row must go without a comma, which JSON does not allow
    // before the closing bracket. An empty class leaves an empty array.
    const std::vector<GradebookRow> rows = GradebookRows(grade);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WriteJsonRow(out, grade, rows[i]);
        out << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    out << "  ]}\n";
    return out.str();
}

}  // namespace reports
