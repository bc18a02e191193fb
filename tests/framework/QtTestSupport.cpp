/*
 * Gives the tests file reading and pixel counting, and answers modal message boxes from a 10 ms
 * timer, which still fires while a box blocks the test.
 */
#include "QtTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>
#include <iterator>

std::string ReadFileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int CountNonWhitePixels(const QImage& image)
{
    int count = 0;
    // The mask drops the alpha byte, so 0x00FFFFFF counts as white just as 0xFFFFFFFF does.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                ++count;
    return count;
}

MessageBoxDriver::MessageBoxDriver()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
    m_timer.start();
}

void MessageBoxDriver::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    // Recorded before the answer, because answering ends the box's modal loop.
    m_captions.push_back(box->windowTitle());
    m_texts.push_back(box->text());
    if (QPushButton* button = box->defaultButton())
        button->click();
    else
        box->accept();
}
