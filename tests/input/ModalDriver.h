// Plays the user of modal dialogs in tests. A dialog's exec() blocks the
// test, so everything the user does happens in timers that fire inside the
// dialog's own modal loop.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QObject;

struct ShownMessage {
    QString caption;
    QString text;
};

class ModalDriver {
public:
    // From now on every message box that opens is recorded and answered
    // with Enter.
    ModalDriver();
    // Stops every timer: none may act on a later test's dialogs.
    ~ModalDriver();

    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Runs `steps` once a dialog other than a message box is the active
    // modal widget. If the dialogs are still open after a few seconds, the
    // test fails and every modal widget is closed, so that exec() returns.
    void WhenDialogOpens(std::function<void(QDialog&)> steps);

    const std::vector<ShownMessage>& Messages() const { return m_messages; }

private:
    void AnswerMessageBoxes();

    std::unique_ptr<QObject> m_timers;
    std::vector<ShownMessage> m_messages;
};
