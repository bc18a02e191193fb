/*
 * Turns the CSV text of a class roster into students and lays them over the grades of the class.
 * The text is read whole, split into records by a separator taken from the header, and the records
 * after the first become students. A failure on the way gives an empty result with the reason in
 * `why`. The last step matches names exactly and needs the class's folders to be listed already,
 * as it compares them with the roster.
 */
#include "grading/RosterFile.h"

#include "core/files/RetryingCalls.h"
#include "core/text/MessageText.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include <unistd.h>

using namespace core;

namespace grading {

namespace {

using Record = std::vector<std::string>;

// The most names a warning lists before it says how many more there are.
constexpr std::size_t kNamesInAWarning = 10;

// A header "name;id" gives ';', while "name;id,group" and a lone "name" give ','. Only the header
// is looked at, so a semicolon in a student's record cannot change the choice.
char Separator(std::string_view text)
{
    const std::string_view header = text.substr(0, text.find('\n'));
    return header.find(',') == std::string_view::npos && header.find(';') != std::string_view::npos ? ';' : ',';
}

// Goes through the text once, `quoted` telling whether separators and line ends are plain
// characters. The line `a,"b ""c"", d"` becomes two fields, `a` and `b "c", d`. A quote still open
// at the end takes in the rest of the text, which is kept as a record.
std::vector<Record> Records(std::string_view text, char separator)
{
    std::vector<Record> records;
    Record record(1);
    bool quoted = false;
    bool any = false;  // the record holds something: a character or a separator
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                record.back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                record.back() += c;
            continue;
        }
        if (c == '"') {
            // An opening quote counts as content by itself, so a line holding just `""` is a
            // record with an empty field, not a blank line.
            quoted = any = true;
        } else if (c == separator) {
            record.emplace_back();
            any = true;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            if (any)
                records.push_back(std::move(record));
            // The old record was moved away or is blank; the new one starts with one empty field
            // because back() needs a field to append to.
            record = Record(1);
            any = false;
        } else {
            record.back() += c;
            any = true;
        }
    }
    if (any)
        records.push_back(std::move(record));
    return records;
}

std::string Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::optional<std::string> ReadBoundedFile(const std::string& path, std::string& text)
{
    const OpenedForReading file = OpenPlainFileForReading(path);
    if (file.outcome != OpenedForReading::Outcome::Opened)
        return file.why;
    std::optional<std::string> reason;
    if (file.status.st_size > static_cast<off_t>(kMaxRosterFileSize))
        reason = "larger than " + std::to_string(kMaxRosterFileSize >> 20) + " MiB, too large for a roster";
    // One byte above the limit is enough to notice a file that holds more than its status said:
    // 16777216 bytes pass, 16777217 are refused after the loop.
    text.assign(kMaxRosterFileSize + 1, '\0');
    std::size_t size = 0;
    while (!reason.has_value() && size < text.size()) {
        const ssize_t got = ReadRetrying(file.descriptor, text.data() + size, text.size() - size);
        if (got < 0)
            reason = std::strerror(errno);
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (!reason.has_value() && size > kMaxRosterFileSize)
        reason = "larger than " + std::to_string(kMaxRosterFileSize >> 20) + " MiB, too large for a roster";
    text.resize(size);
    close(file.descriptor);
    return reason;
}

// "3 folders are not on the roster: a, b, c" with at most
// kNamesInAWarning names.
std::string NamesWarning(const std::vector<std::string>& names, const std::string& one, const std::string& several,
    const std::string& what)
{
    std::string warning = Counted(static_cast<std::int64_t>(names.size()), one, several) + " " + what + ": ";
    for (std::size_t i = 0; i < names.size() && i < kNamesInAWarning; ++i)
        warning += (i == 0 ? "" : ", ") + QuotedForMessage(names[i], kShownPathLength);
    if (names.size() > kNamesInAWarning)
        warning += " and " + GroupedNumber(static_cast<std::int64_t>(names.size() - kNamesInAWarning)) + " more";
    return warning;
}

}  // namespace

std::optional<Roster> ParseRoster(std::string_view text, std::string& why)
{
    // Left in, the mark would count as content, and a file holding nothing else would seem to have
    // a header.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Record> records = Records(text, Separator(text));
    if (records.empty()) {
        why = "the roster is empty; it needs a header and a record for each student, the folder's name first";
        return std::nullopt;
    }
    Roster roster;
    // Each record has at least one field, so begin() + 1 is valid; the header's first field is
    // dropped, whatever it says.
    roster.carriedColumns.assign(records[0].begin() + 1, records[0].end());
    for (std::size_t i = 1; i < records.size(); ++i) {
        Record& record = records[i];
        // Gives each student as many columns as the header: under three header fields, a record of
        // two gains an empty one and a record of five loses its last two.
        record.resize(roster.carriedColumns.size() + 1);
        Roster::Student student{Trimmed(record[0]), {record.begin() + 1, record.end()}};
        if (student.name.empty()) {
            why = "record " + std::to_string(i + 1) + " has no folder name in its first column";
            return std::nullopt;
        }
        roster.students.push_back(std::move(student));
    }
    return roster;
}

std::optional<Roster> ReadRosterFile(const std::string& path, std::string& why)
{
    std::string text;
    if (const auto reason = ReadBoundedFile(path, text)) {
        why = PathForMessage(path) + ": cannot be read: " + *reason + ".";
        return std::nullopt;
    }
    std::optional<Roster> roster = ParseRoster(text, why);
    if (!roster.has_value())
        why = PathForMessage(path) + ": " + why + ".";
    return roster;
}

void ApplyRoster(ClassGrade& grade, Roster roster)
{
    std::set<std::string> onRoster;
    std::vector<std::string> twice;
    for (const Roster::Student& student : roster.students)
        if (!onRoster.insert(student.name).second)
            twice.push_back(student.name);
    std::set<std::string> handedIn;
    std::vector<std::string> notOnRoster;
    for (const FolderGrade& folder : grade.folders) {
        // A name enters `handedIn` only if the roster has it. With A and C on the roster and
        // folders of A, A and B, the second A and B are set aside here, and C is found missing
        // below.
        if (onRoster.count(folder.student) == 0 || !handedIn.insert(folder.student).second)
            notOnRoster.push_back(folder.folder);
    }
    // The search of the list keeps a name that is already there, or that the roster gives twice,
    // from being added again.
    for (const Roster::Student& student : roster.students)
        if (handedIn.count(student.name) == 0
            && std::find(grade.unsubmitted.begin(), grade.unsubmitted.end(), student.name) == grade.unsubmitted.end())
            grade.unsubmitted.push_back(student.name);
    if (!grade.unsubmitted.empty())
        grade.warnings.push_back(NamesWarning(grade.unsubmitted, "student on the roster", "students on the roster",
            "handed in no folder (no-submission)"));
    if (!notOnRoster.empty())
        grade.warnings.push_back(NamesWarning(notOnRoster, "folder is", "folders are",
            "not on the roster, or a second folder of one student; graded, and listed after the roster's students"));
    if (!twice.empty())
        grade.warnings.push_back(NamesWarning(twice, "name", "names", "stand on the roster more than once"));
    grade.roster = std::move(roster);
}

}  // namespace grading
