// The class's grades as files a spreadsheet or a grading script reads: one
// record per folder, with fixed fields, plain integers and UTF-8 text. The
// CSV follows RFC 4180 (a field with a comma, a quote or a line end is
// quoted, its quotes doubled; records end in "\r\n"). A name is spelled
// out as everywhere else (SpelledOutName: the backslash doubled, bytes that
// are not UTF-8 as "\xNN", invisible and format characters as "\uNNNN"), so
// that neither file, shown on a terminal, can steer it and no two names
// come out alike. A CSV cell that a spreadsheet would take as a formula
// (it begins with "=", "+", "-", "@", a tab or a carriage return) is
// quoted with a single quote before it.
#pragma once

#include "grading/ClassGrade.h"

#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The gradebook's word for the scene when it is the built-in triangle, and
// the verdict of a student on the roster who handed in no folder.
inline constexpr std::string_view kBuiltInSceneWord = "built-in";
inline constexpr std::string_view kNoSubmissionWord = "no-submission";
// --csv-bom: what a CSV starts with for Excel to read it as UTF-8.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// One record of a gradebook: a folder graded, or a student of the roster
// without a folder (`folder` null). With a roster, the roster's students
// come first in its order, then the folders that are not on it.
struct GradebookRow {
    const grading::FolderGrade* folder;
    std::string student;
    const std::vector<std::string>* carried;  // the roster's columns, or null
};
std::vector<GradebookRow> GradebookRows(const grading::ClassGrade& grade);

// Columns: folder, verdict, accidents (their words, separated by blanks),
// then for each stage file in the stages' order, NAME being its name:
// "NAME verdict", "NAME differing" (format-only lines among them), "NAME
// missing" (all of the reference's lines when the file is missing), "NAME
// extra", "NAME first line" (0 when every line agrees), the four counts
// empty when the file's lines were not compared; then "student" (the
// folder's own name), "score", "scene" ("built-in" or the scene file),
// "diagnoses" (their words, separated by blanks), "NAME format-only" for
// each stage file, and the roster's other columns, as its header names them.
std::string GradebookCsv(const grading::ClassGrade& grade);

// {"scene", "tolerance", "ignore_format", "points", "warnings", "folders":
// [{"folder", "verdict", "student", "score", "diagnoses": [{"word",
// "sentence"}], "diagnosis_words", "roster": {COLUMN: VALUE} (with a
// roster), "accidents": [{"word", "detail", "more" when not 0}], "files": [{"file", "found_as",
// "verdict", "diagnoses", "differing", "format_only", "missing", "extra",
// "first_line", "read_in_full", "format": [...], "whole_file",
// "differences": [{"kind", "line", "found_line", "meaning", "what",
// "expected", "found"}, and "missing-at-end" and "extra-at-end" with their
// "count"]}]}]}
std::string GradebookJson(const grading::ClassGrade& grade);

}  // namespace reports
