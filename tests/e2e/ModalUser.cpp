#include "ModalUser.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The timers look often, so that a thousand dialogs in a row stay quick;
// a window still open after the timeout means the program hangs.
constexpr int kPollMilliseconds = 1;
constexpr qint64 kTimeoutMilliseconds = 10'000;

void StartPolling(QObject* owner, std::function<void(QTimer&)> tick)
{
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] { tick(*timer); });
    timer->start(kPollMilliseconds);
}

// A dialog once it is up and active; before that keys may go nowhere.
QDialog* ReadyDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr || !dialog->isActiveWindow())
        return nullptr;
    return dialog;
}

}  // namespace

ModalUser::ModalUser(Steps steps)
    : m_timers(std::make_unique<QObject>())
{
    StartPolling(m_timers.get(), [steps = std::move(steps)](QTimer& timer) {
        if (QDialog* dialog = ReadyDialog()) {
            timer.stop();
            steps(*dialog);
        }
    });
    // A box opens inside a step of the dialog; this second timer fires in
    // the box's own loop.
    StartPolling(m_timers.get(), [this](QTimer&) { AnswerMessageBox(); });
    CloseEverythingAfterTimeout();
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

void ModalUser::CloseEverythingAfterTimeout()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    StartPolling(m_timers.get(), [clock](QTimer& timer) {
        if (clock->elapsed() < kTimeoutMilliseconds)
            return;
        timer.stop();
        ADD_FAILURE() << "a modal window was still open after " << kTimeoutMilliseconds << " ms";
        // Each close ends one nested loop; a window that refuses to close is
        // hidden, which ends its loop as well.
        while (QWidget* widget = QApplication::activeModalWidget()) {
            widget->close();
            if (widget->isVisible())
                widget->hide();
        }
    });
}
