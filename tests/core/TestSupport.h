// Small helpers shared by the core's tests: a private working directory for
// the stage files, reading a file back, and a clean scene per test.
#pragma once

#include "RecordingPlot.h"
#include "SceneReset.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// Creates a fresh directory, makes it the current directory for its
// lifetime (the stages write into the current directory) and removes it
// afterwards, returning to where the test started.
class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory()
        : m_previous(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tintrax-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp failed", std::error_code(errno, std::generic_category()));
        m_path = pattern;
        std::filesystem::current_path(m_path);
    }

    ~TemporaryWorkingDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }

    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// The whole content of a file, or an empty string when it cannot be read.
inline std::string ReadFileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}


// The triangle and light the input dialog starts with.
inline void LoadDefaultScene()
{
    g_vertex[1] = {300.0, 100.0, 0.0};
    g_vertex[2] = {150.0, 250.0, 0.0};
    g_vertex[3] = {450.0, 250.0, 0.0};
    g_light = {130.0, 270.0, 75.0};
}

// A test that runs in its own working directory with a clean scene and an
// empty plot recording. The scene is cleaned again afterwards, so tests that
// look at the start state pass in any order.
class StageTest : public ::testing::Test {
protected:
    StageTest()
    {
        ResetScene();
        ClearPlottedPoints();
    }

    ~StageTest() override
    {
        ResetScene();
        ClearPlottedPoints();
    }

    TemporaryWorkingDirectory m_directory;
};
