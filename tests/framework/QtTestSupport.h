// Helpers shared by the tests that need Qt: the per-test working
// directory, reading files back, counting pixels, and a driver that answers
// message boxes while a command waits on them.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

// The working directory the current test runs in; every test gets a fresh,
// empty one (see QtTestMain.cpp).
std::filesystem::path TestDirectory();

// The whole content of a file, or an empty string when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

// Pixels of `image` that are not white.
int CountNonWhitePixels(const QImage& image);

// Answers every message box that appears while it lives: records its
// caption and text, then presses its default button. It polls, because a
// box runs its own modal loop and the test's code is blocked meanwhile.
class MessageBoxDriver : public QObject {
public:
    MessageBoxDriver();

    int Count() const { return static_cast<int>(m_texts.size()); }
    const QStringList& Captions() const { return m_captions; }
    const QStringList& Texts() const { return m_texts; }

private:
    void Poll();

    QTimer m_timer;
    QStringList m_captions;
    QStringList m_texts;
};
