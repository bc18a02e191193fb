#include "framework/SettingsFileMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void MoveSettingsFileOnce(const QString& from, const QString& to)
{
    if (from == to || QFileInfo::exists(to) || !QFileInfo(from).isFile())
        return;
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return;
    // A rename fails across file systems; a copy then does the same.
    if (!QFile::rename(from, to) && !(QFile::copy(from, to) && QFile::remove(from)))
        return;
    // rmdir removes only an empty folder.
    QDir().rmdir(QFileInfo(from).absolutePath());
}
