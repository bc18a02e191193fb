// The pieces every test that drives modal windows needs: timers that look
// at the open windows from inside their nested loops, the dialog once it
// is ready for keys, and a last resort that closes everything when a test
// would otherwise hang.
#pragma once

#include <QtGlobal>

#include <functional>

class QDialog;
class QObject;
class QTimer;

// Calls tick every intervalMs on a timer owned by owner, until tick stops it.
QTimer* StartPolling(QObject* owner, int intervalMs, std::function<void(QTimer&)> tick);

// The active modal dialog once it has been activated (before that, keys
// may go nowhere); message boxes do not count.
QDialog* ReadyDialog();

// When modal windows have stayed open for timeoutMs, fails the test and
// closes every one of them, so that each nested loop returns.
void CloseModalWindowsAfter(QObject* owner, int intervalMs, qint64 timeoutMs);
