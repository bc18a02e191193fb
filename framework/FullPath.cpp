/*
 * Works on the path's text and the current directory, so the file need not exist.
 */
#include "framework/FullPath.h"

#include <QDir>
#include <QFileInfo>

QString AfxFullPath(const QString& fileName)
{
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

QString AfxGetFileTitle(const QString& pathName)
{
    return QFileInfo(pathName).fileName();
}
