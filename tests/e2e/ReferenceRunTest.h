// A test of the program run as a process against a reference run: the
// reference directory holds what a run writes where nothing stands in its
// way, the work directory is where the run under test writes, and the test
// compares the two.
#pragma once

#include "tests/support/ProgramRun.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

class ReferenceRunTest : public testing::Test {
protected:
    // Makes both directories, empty, in the test's own directory.
    void SetUp() override;

    // Runs the program with `arguments` in the reference directory and
    // keeps the run; the run must succeed.
    void MakeReference(const QStringList& arguments);

    std::filesystem::path m_reference;
    std::filesystem::path m_work;
    ProgramRun m_referenceRun;
};
