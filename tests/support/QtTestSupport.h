// Helpers shared by the tests that need Qt: the per-test working directory
// (see QtTestMain.cpp), reading files back and counting pixels.
#pragma once

#include "tests/support/FileText.h"

#include <QImage>

#include <filesystem>

// The working directory the current test runs in; every test gets a fresh,
// empty one.
std::filesystem::path TestDirectory();

// Pixels of `image` that are not white.
int CountNonWhitePixels(const QImage& image);
