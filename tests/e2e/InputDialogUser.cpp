#include "InputDialogUser.h"

#include "resource.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The timers look often, so that a thousand dialogs in a row stay quick;
// a dialog still open after the timeout means the program hangs.
constexpr int kPollMilliseconds = 1;
constexpr qint64 kTimeoutMilliseconds = 10'000;

void StartPolling(QObject* owner, std::function<void(QTimer&)> tick)
{
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] { tick(*timer); });
    timer->start(kPollMilliseconds);
}

// The input dialog once it is up and active; before that keys may go
// nowhere.
QDialog* ReadyInputDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || qobject_cast<QMessageBox*>(dialog) != nullptr || !dialog->isActiveWindow())
        return nullptr;
    return dialog;
}

// The dialog creates its controls in template order, and its fifteen edits
// come there in the order of their ids.
QLineEdit* EditOf(QDialog& dialog, unsigned id)
{
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
    const qsizetype index = static_cast<qsizetype>(id) - IDC_X1;
    return edits.size() == 15 && index >= 0 && index < edits.size() ? edits[index] : nullptr;
}

// QTest's key table knows only ASCII; other characters arrive as an input
// method sends them, as key events that carry only their text.
void TypeText(QLineEdit& edit, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&edit, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &release);
    }
}

// Clicks into the field, selects what it shows and types over it.
void TypeOver(QLineEdit& edit, const QString& text)
{
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    TypeText(edit, text);
}

}  // namespace

InputDialogUser::InputDialogUser(Entries entries)
    : m_entries(std::move(entries))
    , m_timers(std::make_unique<QObject>())
{
    StartPolling(m_timers.get(), [this](QTimer& timer) {
        if (QDialog* dialog = ReadyInputDialog()) {
            timer.stop();
            PlayInDialog(*dialog);
        }
    });
    StartPolling(m_timers.get(), [this](QTimer&) { AnswerMessageBox(); });
    CloseEverythingAfterTimeout();
}

InputDialogUser::~InputDialogUser() = default;

void InputDialogUser::PlayInDialog(QDialog& dialog)
{
    for (const auto& [id, text] : m_entries) {
        QLineEdit* edit = EditOf(dialog, id);
        if (edit == nullptr) {
            ADD_FAILURE() << "the input dialog has no edit " << id;
            continue;
        }
        TypeOver(*edit, text);
    }
    // A refused entry opens a message box inside this key press; the other
    // timer answers it.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    m_confirmed = !dialog.isVisible();
    if (!m_confirmed)
        QTest::keyClick(&dialog, Qt::Key_Escape);
}

void InputDialogUser::AnswerMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    m_messages.push_back({box->windowTitle(), box->text()});
    QTest::keyClick(box, Qt::Key_Return);
}

void InputDialogUser::CloseEverythingAfterTimeout()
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
