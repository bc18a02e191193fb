/*
 * Writes an HTML page and a text file per student, with the diagnoses that point at other students
 * taken out. WriteFeedbackPages makes the folder, derives the paths from the students' names, and
 * for each row passes a filtered copy from OwnResults to both forms. The text form also needs the
 * full comparison, which it filters on its own. Names and paths are worked out for the class as a
 * whole, since a name's suffix depends on the students before it.
 */
#include "reports/FeedbackPages.h"

#include "reports/ComparisonReport.h"
#include "core/files/ReplacedFile.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"
#include "core/text/Tell.h"
#include "grading/Diagnosis.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

using namespace core;
using namespace grading;
using namespace pictures;

namespace reports {

namespace {

// Counted after SafeName has reduced the name to ASCII, so the cut cannot split a character.
constexpr std::size_t kMostNameBytes = 60;

struct Transliteration {
    std::string_view letter;  // in UTF-8
    char plain;
};

// The letters of Slovenian and its neighbours that students' names hold
// most, so that "Žiga Čuk" becomes "Ziga_Cuk" and not "_iga__uk".
constexpr std::array<Transliteration, 12> kLetters{{
    {"\xc4\x8c", 'C'}, {"\xc4\x8d", 'c'}, {"\xc5\xa0", 'S'}, {"\xc5\xa1", 's'},
    {"\xc5\xbd", 'Z'}, {"\xc5\xbe", 'z'}, {"\xc4\x86", 'C'}, {"\xc4\x87", 'c'},
    {"\xc4\x90", 'D'}, {"\xc4\x91", 'd'}, {"\xc3\x96", 'O'}, {"\xc3\xb6", 'o'},
}};

// std::isalnum follows the C locale and may accept bytes from 0x80 up, so SafeName tests for ASCII
// as well. The cast matters because a negative char is not a valid argument.
bool Plain(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
}

std::string SafeName(std::string_view student)
{
    std::string name;
    for (std::size_t i = 0; i < student.size();) {
        // The table is tried first, since its letters are two bytes that would otherwise be
        // replaced as unknown ones.
        const auto letter = std::find_if(kLetters.begin(), kLetters.end(),
            [&student, i](const Transliteration& each) { return student.substr(i).starts_with(each.letter); });
        if (letter != kLetters.end()) {
            name += letter->plain;
            i += letter->letter.size();
        } else if (Plain(student[i]) && static_cast<unsigned char>(student[i]) < 0x80) {
            name += student[i++];
        } else {
            // Other bytes are taken one at a time, so a character of several bytes, or a run of
            // spaces, still adds a single "_".
            if (name.empty() || name.back() != '_')
                name += '_';
            ++i;
        }
    }
    while (!name.empty() && (name.front() == '.' || name.front() == '-' || name.front() == '_'))
        name.erase(0, 1);
    if (name.size() > kMostNameBytes)
        name.resize(kMostNameBytes);
    // Trimmed after the cut, which may itself leave a "." or "_" at the end.
    while (!name.empty() && (name.back() == '.' || name.back() == '_'))
        name.pop_back();
    return name.empty() ? "student" : name;
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The outcome is taken from Commit alone; a failure is told to `errors` and returned, so the
// caller can go on with other files.
bool WriteWhole(const std::string& path, const std::string& text, std::ostream& errors)
{
    ReplacedFile file(path);
    file.Append(text);
    if (const Result<void, FileError> written = file.Commit(); written.Failed()) {
        Tell(errors, written.Why().Message());
        return false;
    }
    return true;
}

// Compared by word because the two kinds of note share nothing else here: a DiagnosisNote has a
// kind, a ReportDiagnosis its word.
bool NamesOthers(const std::string& word)
{
    return word == DiagnosisWord(Diagnosis::SameAsOthers);
}

// Removes the matching notes in place and keeps the others in order. `wordOf` gets the word from
// whichever note type the list holds.
template <typename Diagnoses, typename WordOf>
void DropNamingOthers(Diagnoses& diagnoses, WordOf wordOf)
{
    diagnoses.erase(std::remove_if(diagnoses.begin(), diagnoses.end(),
                        [&wordOf](const auto& diagnosis) { return NamesOthers(std::string(wordOf(diagnosis))); }),
        diagnoses.end());
}

// The comparison as the student's text tells it, without what names others.
ReferenceComparison OwnComparison(ReferenceComparison comparison)
{
    for (FileComparison& file : comparison.files)
        DropNamingOthers(file.diagnoses, [](const DiagnosisNote& note) { return DiagnosisWord(note.kind); });
    return comparison;
}

}  // namespace

// Works on a copy, so the caller's row keeps the hint. It can stand both on the folder and on a
// single file, so both lists are filtered.
FolderReport OwnResults(const FolderReport& row)
{
    FolderReport own = row;
    DropNamingOthers(own.diagnoses, [](const ReportDiagnosis& diagnosis) { return diagnosis.word; });
    for (ReportFile& file : own.files)
        DropNamingOthers(file.diagnoses, [](const ReportDiagnosis& diagnosis) { return diagnosis.word; });
    return own;
}

std::vector<std::string> FeedbackFileNames(const std::vector<std::string>& students)
{
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const std::string& student : students) {
        const std::string safe = SafeName(student);
        std::string name = safe;
        // The insert is the test: it fails while the lowered name is taken. "Ana", "ana", "ANA"
        // become "Ana", "ana-2", "ANA-3", as "ana-2" is taken by then. Case is ignored because
        // some file systems ignore it.
        for (int suffix = 2; !taken.insert(Lowered(name)).second; ++suffix)
            name = safe + "-" + std::to_string(suffix);
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> FeedbackFilePaths(const std::string& folder, const std::vector<std::string>& students)
{
    std::vector<std::string> paths;
    for (const std::string& name : FeedbackFileNames(students)) {
        // The endings are appended to the stem rather than set as an extension, which would cut a
        // name such as "a.b" to "a".
        const std::string stem = (std::filesystem::path(folder) / name).string();
        paths.push_back(stem + ".html");
        paths.push_back(stem + ".txt");
    }
    return paths;
}

// Filters the comparison but writes the row's diagnoses as given, so the row should come from
// OwnResults.
std::string FeedbackText(const std::string& comparedWith, const FolderReport& row, const FolderGrade& grade)
{
    std::ostringstream text;
    text << "Your stage files compared with the reference: " << QuotedForMessage(row.student) << "\n"
         << comparedWith << "\n"
         << "Verdict: " << row.verdict << "; score " << ShortestRealText(row.score) << ".\n";
    const auto tell = [&text](const std::string& prefix, const ReportDiagnosis& diagnosis) {
        text << "Diagnosis: " << prefix << diagnosis.word << (diagnosis.sentence.empty() ? "" : ": ")
             << diagnosis.sentence << "\n";
    };
    for (const ReportDiagnosis& diagnosis : row.diagnoses)
        tell("", diagnosis);
    for (const ReportFile& file : row.files)
        for (const ReportDiagnosis& diagnosis : file.diagnoses)
            tell(file.name + ": ", diagnosis);
    if (row.pixels.has_value()) {
        const PixelCounts& pixels = *row.pixels;
        text << "Pixels of koncni.out: " << GroupedNumber(pixels.right) << " right, " << GroupedNumber(pixels.wrongPen)
             << " in a wrong pen, " << GroupedNumber(pixels.missing) << " missing, " << GroupedNumber(pixels.extra)
             << " extra.\n";
    }
    for (const std::string& note : row.notes)
        text << SpelledOutBeyondAscii(note) << "\n";
    text << "\n";
    // Comes last so that the report's summary stays the last line of the file.
    WriteComparisonReport(text, OwnComparison(grade.comparison));
    return text.str();
}

// `grades` runs parallel to `rows`: it needs at least as many entries, none of them null. One
// failed file does not stop the rest.
bool WriteFeedbackPages(const std::string& folder, const std::string& comparedWith,
    const std::vector<FolderReport>& rows, const std::vector<const FolderGrade*>& grades, std::ostream& out,
    std::ostream& errors)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Tell(errors, "The feedback folder " + QuotedForMessage(folder) + " could not be made: " + error.message() + ".");
        return false;
    }
    std::vector<std::string> students;
    for (const FolderReport& row : rows)
        students.push_back(row.student);
    const std::vector<std::string> paths = FeedbackFilePaths(folder, students);
    bool written = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FolderReport own = OwnResults(rows[i]);
        // WriteWhole stands before `&& written`; the other way round, a first failure would skip
        // the remaining files. Student i has its page at 2 * i and its text at 2 * i + 1, the
        // order FeedbackFilePaths gives.
        written = WriteWhole(paths[2 * i], FeedbackPage(comparedWith, own), errors) && written;
        written = WriteWhole(paths[2 * i + 1], FeedbackText(comparedWith, own, *grades[i]), errors) && written;
    }
    if (written)
        out << "Feedback pages written: " << PathForMessage(folder) << " ("
            << Counted(static_cast<std::int64_t>(rows.size()), "student", "students") << ")\n";
    return written;
}

}  // namespace reports
