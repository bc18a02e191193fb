/*
 * Plays the user's side of a dialog from polling timers that all hang on one owner object, whose
 * destruction ends them. The constructor starts the message box answers and the timeout, so both
 * are in force before a test adds its steps.
 */
#include "ModalDriver.h"

#include "ModalPolling.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// How often the timers look, and how long a test may keep dialogs open.
constexpr int kPollMilliseconds = 10;
constexpr qint64 kTimeoutMilliseconds = 5000;

}  // namespace

ModalDriver::ModalDriver()
    : m_timers(std::make_unique<QObject>())
{
    AnswerMessageBoxes();
    CloseModalWindowsAfter(m_timers.get(), kPollMilliseconds, kTimeoutMilliseconds);
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::WhenDialogOpens(std::function<void(QDialog&)> steps)
{
    StartPolling(m_timers.get(), kPollMilliseconds, [steps = std::move(steps)](QTimer& timer) {
        QDialog* dialog = ReadyDialog();
        if (dialog == nullptr)
            return;
        // Stopped before the steps run, because a step may open a message box whose nested loop
        // would fire this timer again and replay them.
        timer.stop();
        steps(*dialog);
    });
}

void ModalDriver::AnswerMessageBoxes()
{
    StartPolling(m_timers.get(), kPollMilliseconds, [this](QTimer&) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        m_messages.push_back({box->windowTitle(), box->text()});
        QTest::keyClick(box, Qt::Key_Return);
    });
}
