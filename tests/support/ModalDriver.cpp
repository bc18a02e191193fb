#include "tests/support/ModalDriver.h"

#include "tests/support/ModalPolling.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The timers look often, so that a thousand dialogs in a row stay quick;
// a window open for the whole timeout means the program hangs. The clock
// runs while any modal window is open, and a dialog that is refused again
// and again stays open through all its message boxes: under the sanitizers
// on a loaded machine that has taken more than ten seconds, so the limit
// is a minute, long enough for no real answer and short enough for a hang.
constexpr int kPollMilliseconds = 1;
constexpr qint64 kTimeoutMilliseconds = 60'000;

}  // namespace

ModalDriver::ModalDriver()
    : m_timers(std::make_unique<QObject>())
{
    // A box opens inside a step of a dialog; this timer fires in the box's
    // own loop.
    StartPolling(m_timers.get(), kPollMilliseconds, [this](QTimer&) { AnswerMessageBox(); });
    CloseModalWindowsAfter(m_timers.get(), kPollMilliseconds, kTimeoutMilliseconds);
}

ModalDriver::ModalDriver(Steps steps)
    : ModalDriver()
{
    WhenDialogOpens(std::move(steps));
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::WhenDialogOpens(Steps steps)
{
    StartPolling(m_timers.get(), kPollMilliseconds, [steps = std::move(steps)](QTimer& timer) {
        if (QDialog* dialog = ReadyDialog()) {
            timer.stop();
            steps(*dialog);
        }
    });
}

void ModalDriver::AnswerMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    m_messages.push_back({box->windowTitle(), box->text()});
    QAbstractButton* answer = box->button(m_answer);
    if (answer == nullptr)
        answer = box->defaultButton();
    if (answer != nullptr)
        answer->click();
    else
        box->accept();
}
