#include "ModalUser.h"

#include "ModalPolling.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The timers look often, so that a thousand dialogs in a row stay quick;
// a window still open after the timeout means the program hangs.
constexpr int kPollMilliseconds = 1;
constexpr qint64 kTimeoutMilliseconds = 10'000;

}  // namespace

ModalUser::ModalUser(Steps steps)
    : m_timers(std::make_unique<QObject>())
{
    StartPolling(m_timers.get(), kPollMilliseconds, [steps = std::move(steps)](QTimer& timer) {
        if (QDialog* dialog = ReadyDialog()) {
            timer.stop();
            steps(*dialog);
        }
    });
    // A box opens inside a step of the dialog; this second timer fires in
    // the box's own loop.
    StartPolling(m_timers.get(), kPollMilliseconds, [this](QTimer&) { AnswerMessageBox(); });
    CloseModalWindowsAfter(m_timers.get(), kPollMilliseconds, kTimeoutMilliseconds);
}

ModalUser::~ModalUser() = default;

void ModalUser::AnswerMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    m_messages.push_back({box->windowTitle(), box->text()});
    QAbstractButton* answer = box->button(QMessageBox::Yes);
    if (answer == nullptr)
        answer = box->defaultButton();
    if (answer != nullptr)
        answer->click();
    else
        box->accept();
}
