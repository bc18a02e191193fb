// Files another user must read while the checkout stands where that user
// cannot go: a clone under /root, whose mode is 0700, lets nobody else
// through, so the program and the leak checker's suppressions, run as
// another user, are copied to where that user can reach them.
#pragma once

#include <QProcessEnvironment>
#include <QString>

// `file` itself when every folder above it lets other users through;
// otherwise a copy of it, made once per test process in a folder of the
// temporary directory that they can enter, and removed at the end. Empty
// when no such copy could be made.
QString ReachableCopyOf(const QString& file);

// LSAN_OPTIONS with its suppressions file, if any, replaced by a
// reachable copy.
void MakeSuppressionsReachable(QProcessEnvironment& environment);
