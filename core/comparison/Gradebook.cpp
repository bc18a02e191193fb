/*
 * Writes a graded class for other programs, as a CSV table or as JSON, without changing the grade.
 * Both walk folders and files in the grade's order; the CSV gives one row a folder, the JSON also
 * lists format remarks and single differences. Names and details are raw bytes that need not be
 * UTF-8, so CsvField and JsonString send them through ValidUtf8 before adding the quoting of their
 * own format.
 */
#include "core/comparison/Gradebook.h"

#include "core/comparison/FormatDifference.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text)
{
    // The text must hold at least one byte; ValidUtf8 asks only while some is left.
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // The smallest code this length may encode; anything below is an overlong form, which UTF-8
    // forbids.
    unsigned lowest = 0;
    if (byte < 0x80)
        return 1;
    // 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only begin overlong forms, and a
    // lead byte above 0xf4 would pass U+10FFFF, so these fall through to 0.
    if (byte >= 0xc2 && byte <= 0xdf)
        length = 2, lowest = 0x80;
    else if (byte >= 0xe0 && byte <= 0xef)
        length = 3, lowest = 0x800;
    else if (byte >= 0xf0 && byte <= 0xf4)
        length = 4, lowest = 0x10000;
    else
        return 0;
    if (text.size() < length)
        return 0;
    // The shift leaves the lead byte's payload bits, 0x1f for two bytes, 0x0f for three, 0x07 for
    // four: c3 a9 gives 3, then 3 * 64 + 0x29 = 0xe9.
    unsigned code = byte & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3f);
    }
    // The lead byte alone does not rule these out: e0 80 af decodes to 0x2f, below 0x800, and d800
    // to dfff are surrogates, not characters.
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

std::string CsvField(std::string_view text)
{
    const std::string valid = ValidUtf8(text);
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
    for (const char c : ValidUtf8(text)) {
        // char may be signed; a UTF-8 byte such as 0xc3 would then be negative, pass for a control
        // character and index kHex out of range.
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
    // A copy, as the grade is const and the line-end remarks are added around the stored ones:
    // CRLF first, the unended last line at the end.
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

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(text[0]);
            valid += "\\x";
            valid += kHex[byte >> 4];
            valid += kHex[byte & 0xf];
            // Only one byte is given up, then the search starts anew: c3 28 becomes \xc3( and the
            // bracket is kept.
            text.remove_prefix(1);
            continue;
        }
        valid += text.substr(0, length);
        text.remove_prefix(length);
    }
    return valid;
}

std::string GradebookCsv(const ClassGrade& grade)
{
    std::ostringstream out;
    out << "folder,verdict,accidents";
    // The first folder's files name the columns for all rows, which works because every comparison
    // holds the same stage files in the same order. Without folders only the three fixed columns
    // remain.
    if (!grade.folders.empty())
        for (const FileComparison& file : grade.folders.front().comparison.files)
            for (const char* field : {" verdict", " differing", " missing", " extra", " first line"})
                out << "," << CsvField(file.fileName + field);
    out << "\r\n";
    for (const FolderGrade& folder : grade.folders) {
        out << CsvField(folder.folder) << "," << FolderVerdictWord(folder.verdict) << ","
            << CsvField(JoinedAccidentWords(folder));
        // These five values must keep the order of the header's five fields.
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
    // A tolerance of up to fifteen digits is kept as given, 0.1 as 0.1 and 0.1234567 whole, where
    // the stream's default of six would write 0.123457.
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
