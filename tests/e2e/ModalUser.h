// Plays the user of the program's modal windows while it lives. A command
// that opens a dialog blocks in the dialog's modal loop, so everything
// happens in timers that fire inside it: the steps run in the next dialog
// that becomes ready, and every message box is noted and answered, with
// Yes where it asks, else with its default button.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDialog;

struct ShownMessage {
    QString caption;
    QString text;

    bool operator==(const ShownMessage&) const = default;
};

class ModalUser {
public:
    using Steps = std::function<void(QDialog&)>;

    explicit ModalUser(Steps steps);
    // Stops every timer: none may act on a later command's windows.
    ~ModalUser();

    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

    const std::vector<ShownMessage>& Messages() const { return m_messages; }

private:
    void AnswerMessageBox();

    std::unique_ptr<QObject> m_timers;
    std::vector<ShownMessage> m_messages;
};
