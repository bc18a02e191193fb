// Plays the user of modal windows in tests while it lives. A dialog's or a
// message box's exec() blocks the test, so everything the user does happens
// in timers that fire inside the window's own modal loop.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QObject;

struct ShownMessage {
    QString caption;
    QString text;

    bool operator==(const ShownMessage&) const = default;
};

class ModalDriver {
public:
    using Steps = std::function<void(QDialog&)>;

    // From now on every message box that opens is recorded and answered:
    // with Yes where it asks, else with its default button. A modal window
    // that stays open for seconds means the program hangs: the test fails
    // and every modal window is closed, so that each exec() returns.
    ModalDriver();
    // With steps for the next dialog, as WhenDialogOpens.
    explicit ModalDriver(Steps steps);
    // Stops every timer: none may act on a later test's windows.
    ~ModalDriver();

    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Runs `steps` once, as soon as a dialog other than a message box is the
    // active modal window.
    void WhenDialogOpens(Steps steps);

    // From now on a box that asks is answered with `button` in place of Yes.
    void AnswerQuestionsWith(QMessageBox::StandardButton button) { m_answer = button; }

    const std::vector<ShownMessage>& Messages() const { return m_messages; }

private:
    void AnswerMessageBox();

    std::unique_ptr<QObject> m_timers;
    std::vector<ShownMessage> m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
};
