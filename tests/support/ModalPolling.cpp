#include "tests/support/ModalPolling.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

QTimer* StartPolling(QObject* owner, int intervalMs, std::function<void(QTimer&)> tick)
{
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] { tick(*timer); });
    timer->start(intervalMs);
    return timer;
}

QDialog* ReadyDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr)
        return nullptr;
    return dialog->isActiveWindow() ? dialog : nullptr;
}

void CloseModalWindowsAfter(QObject* owner, int intervalMs, qint64 timeoutMs)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    StartPolling(owner, intervalMs, [clock, timeoutMs](QTimer& timer) {
        // The clock runs only while some modal window is open, so a driver
        // may live through a long test of many short dialogs.
        if (QApplication::activeModalWidget() == nullptr)
            clock->restart();
        if (clock->elapsed() < timeoutMs)
            return;
        timer.stop();
        ADD_FAILURE() << "a modal window was still open after " << timeoutMs << " ms";
        // Each close ends one nested loop; a window that refuses to close is
        // hidden, which ends its loop as well.
        while (QWidget* widget = QApplication::activeModalWidget()) {
            widget->close();
            if (widget->isVisible())
                widget->hide();
        }
    });
}
