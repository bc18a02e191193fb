// A student's files of another scene recognised from what int1.out holds:
// the three vertices and their intensities. The files of the built-in
// triangle are named as such (a forgotten --scene on the student's side);
// other vertices are named; vertices that agree with intensities that do
// not mean that the light differs.
#pragma once

#include "core/files/RetryingCalls.h"
#include "grading/Diagnosis.h"

#include <optional>
#include <string>
#include <string_view>

namespace grading {

// The reference's int1.out text and the student's; nothing when the
// student's vertices and intensities agree, or cannot be read from it.
std::optional<DiagnosisNote> RecogniseScene(std::string_view referenceText, std::string_view foundText, double tolerance);

// The student's int1.out, opened where the scan found it (the descriptor
// is taken), read up to a small bound; empty when it cannot be.
std::string SmallFileText(const core::OpenedForReading& file);

}  // namespace grading
