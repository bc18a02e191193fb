#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// How often the timers look, and how long a test may keep dialogs open.
constexpr int kPollMilliseconds = 10;
constexpr qint64 kTimeoutMilliseconds = 5000;

QTimer* StartPolling(QObject* owner, std::function<void(QTimer&)> tick)
{
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] { tick(*timer); });
    timer->start(kPollMilliseconds);
    return timer;
}

// A dialog is ready for the user when it is the active modal widget and
// has been activated; before that, keys may go nowhere.
QDialog* ReadyDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr)
        return nullptr;
    return dialog->isActiveWindow() ? dialog : nullptr;
}

}  // namespace

ModalDriver::ModalDriver()
    : m_timers(std::make_unique<QObject>())
{
    AnswerMessageBoxes();
    CloseEverythingAfterTimeout();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::WhenDialogOpens(std::function<void(QDialog&)> steps)
{
    StartPolling(m_timers.get(), [steps = std::move(steps)](QTimer& timer) {
        QDialog* dialog = ReadyDialog();
        if (dialog == nullptr)
            return;
        timer.stop();
        steps(*dialog);
    });
}

void ModalDriver::AnswerMessageBoxes()
{
    StartPolling(m_timers.get(), [this](QTimer&) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        m_messages.push_back({box->windowTitle(), box->text()});
        QTest::keyClick(box, Qt::Key_Return);
    });
}

void ModalDriver::CloseEverythingAfterTimeout()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    StartPolling(m_timers.get(), [clock](QTimer& timer) {
        if (clock->elapsed() < kTimeoutMilliseconds)
            return;
        timer.stop();
        ADD_FAILURE() << "a modal dialog was still open after " << kTimeoutMilliseconds << " ms";
        // Each close ends one nested loop; a widget that refuses to close
        // is hidden, which ends its loop as well.
        while (QWidget* widget = QApplication::activeModalWidget()) {
            widget->close();
            if (widget->isVisible())
                widget->hide();
        }
    });
}
