#include "reports/Gradebook.h"

#include "core/text/MessageText.h"
#include "grading/FormatDifference.h"

#include <iomanip>
#include <sstream>

using namespace core;
using namespace grading;

namespace reports {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// A field as RFC 4180 has it. The controls a terminal obeys are spelled
// out as "\xNN" as well, since a gradebook written to standard output
// reaches the terminal; the line ends a quoted field may hold stay.
std::string CsvField(std::string_view text)
{
    std::string valid;
    for (const char c : SpelledOutBeyondAscii(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f) {
            valid += "\\x";
            valid += kHex[byte >> 4];
            valid += kHex[byte & 0xf];
        } else {
            valid += c;
        }
    }
    if (valid.find_first_of(",\"\r\n") == std::string::npos)
        return valid;
    std::string quoted = "\"";
    for (const char c : valid)
    {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : SpelledOutBeyondAscii(text)) {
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

std::string JoinedAccidentWords(const FolderGrade& folder)
{
    std::string words;
    for (const std::string_view word : AccidentWords(folder)) {
        if (!words.empty())
            words += ' ';
        words += word;
    }
    return words;
}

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
        << ", \"what\": " << JsonString(line.difference.what) << ", \"expected\": " << JsonString(line.expected)
        << ", \"found\": " << JsonString(line.found) << "}";
}

void WriteJsonFile(std::ostream& out, const FileComparison& file)
{
    out << "        {\"file\": " << JsonString(file.fileName) << ", \"found_as\": " << JsonString(file.foundAs)
        << ", \"verdict\": " << JsonString(FileVerdictWord(file)) << ", \"differing\": " << file.differentLines
        << ", \"format_only\": " << file.formatOnlyLines << ", \"missing\": " << file.LinesMissing()
        << ", \"extra\": " << file.LinesExtra() << ", \"first_line\": " << file.firstDifferentLine
        << ", \"read_in_full\": " << (file.readInFull ? "true" : "false") << ", \"format\": [";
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
    out << "]}";
}

void WriteJsonFolder(std::ostream& out, const FolderGrade& folder)
{
    out << "    {\"folder\": " << JsonString(folder.folder)
        << ", \"verdict\": " << JsonString(FolderVerdictWord(folder.verdict)) << ", \"accidents\": [";
    for (std::size_t i = 0; i < folder.accidents.size(); ++i)
        out << (i == 0 ? "" : ", ") << "{\"word\": " << JsonString(AccidentWord(folder.accidents[i].kind))
            << ", \"detail\": " << JsonString(folder.accidents[i].detail) << "}";
    out << "],\n      \"files\": [\n";
    for (std::size_t i = 0; i < folder.comparison.files.size(); ++i) {
        WriteJsonFile(out, folder.comparison.files[i]);
        out << (i + 1 < folder.comparison.files.size() ? ",\n" : "\n");
    }
    out << "      ]}";
}

}  // namespace

std::string GradebookCsv(const ClassGrade& grade)
{
    std::ostringstream out;
    out << "folder,verdict,accidents";
    if (!grade.folders.empty())
        for (const FileComparison& file : grade.folders.front().comparison.files)
            for (const char* field : {" verdict", " differing", " missing", " extra", " first line"})
                out << "," << CsvField(file.fileName + field);
    out << "\r\n";
    for (const FolderGrade& folder : grade.folders) {
        out << CsvField(folder.folder) << "," << FolderVerdictWord(folder.verdict) << ","
            << CsvField(JoinedAccidentWords(folder));
        for (const FileComparison& file : folder.comparison.files)
            out << "," << FileVerdictWord(file) << "," << file.differentLines << "," << file.LinesMissing() << ","
                << file.LinesExtra() << "," << file.firstDifferentLine;
        out << "\r\n";
    }
    return out.str();
}

std::string GradebookJson(const ClassGrade& grade)
{
    std::ostringstream out;
    out << "{\"scene\": " << JsonString(grade.setting.scene) << ", \"tolerance\": " << std::setprecision(15)
        << grade.setting.tolerance << ", \"ignore_format\": " << (grade.setting.ignoreFormat ? "true" : "false")
        << ",\n  \"folders\": [\n";
    for (std::size_t i = 0; i < grade.folders.size(); ++i) {
        WriteJsonFolder(out, grade.folders[i]);
        out << (i + 1 < grade.folders.size() ? ",\n" : "\n");
    }
    out << "  ]}\n";
    return out.str();
}

}  // namespace reports
