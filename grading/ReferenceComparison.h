// A student's four stage files checked against the reference: the stages
// run for the scene in g_vertex and g_light as the two drawing commands run
// them, but each stage's file is formed in memory, a buffer at a time, and
// compared as it forms with the file of that name in the student's folder.
// Nothing is written anywhere and nothing is plotted.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneRefusal.h"
#include "grading/StageFileComparison.h"

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace grading {

struct SubmissionFiles;

struct ReferenceComparison {
    // The scene needs more work than the program allows; no file was
    // compared after the refusal.
    std::optional<SceneRefusal> refusal;
    std::array<FileComparison, 4> files;  // in the order the stages write them
    int compared = 0;                     // how many of them were compared
    std::string folder;                   // where the files were read, for "FILE:LINE:" references
    // The reference's outline as Tintrax.out lists it, in tracing order:
    // the ordering stage sorts the outline table in place, so a copy is
    // kept as it is traced, one for all the folders of a run. Empty when
    // the scene was refused before the outline was traced.
    std::shared_ptr<const std::vector<ScanPoint>> tracedOutline;

    bool AllAgree() const;
    // Every file agrees, or differs only in its format.
    bool AgreesSettingFormatAside() const;
};

// Leaves the scene tables as the two commands would leave them.
ReferenceComparison CompareWithReference(const std::string& directory, double tolerance);
ReferenceComparison CompareWithReference(const std::string& directory, const ComparisonSetting& setting);

// Several students' files against one reference, formed once: each stage
// file's text is held while the folders are compared with it side by side
// on the machine's cores. The results are in the order of `folders`.
std::vector<ReferenceComparison> CompareFoldersWithReference(
    const std::vector<SubmissionFiles>& folders, const ComparisonSetting& setting);

}  // namespace grading
