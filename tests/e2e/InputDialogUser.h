// Plays the user of the input dialog during one "Vnos podatkov" command.
// The command blocks in the dialog's modal loop, so everything happens in
// timers that fire inside it: once the dialog is ready, each entry is typed
// over its field and Enter is pressed. A refused entry brings a message
// box, which is noted and answered with Enter; the dialog then stays open
// and the user gives up with Escape.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QDialog;

struct ShownMessage {
    QString caption;
    QString text;

    bool operator==(const ShownMessage&) const = default;
};

// How one "Vnos podatkov" went: whether the dialog closed on Enter, and
// the message boxes it showed.
struct InputOutcome {
    bool confirmed = false;
    std::vector<ShownMessage> messages;
};

class InputDialogUser {
public:
    // A field by its control id and the text typed over it.
    using Entries = std::vector<std::pair<unsigned, QString>>;

    explicit InputDialogUser(Entries entries);
    // Stops every timer: none may act on a later dialog.
    ~InputDialogUser();

    InputDialogUser(const InputDialogUser&) = delete;
    InputDialogUser& operator=(const InputDialogUser&) = delete;

    InputOutcome Outcome() const { return {m_confirmed, m_messages}; }

private:
    void PlayInDialog(QDialog& dialog);
    void AnswerMessageBox();
    void CloseEverythingAfterTimeout();

    Entries m_entries;
    std::unique_ptr<QObject> m_timers;
    bool m_confirmed = false;
    std::vector<ShownMessage> m_messages;
};
