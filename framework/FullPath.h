// Full paths, as documents and the recent-file list keep them.
#pragma once

#include <QString>

// The absolute form of `fileName`, taken from the current directory, with
// "." and ".." resolved; symbolic links are left as they are.
QString AfxFullPath(const QString& fileName);

// The name of the file without its folder: what a document shows as its
// title.
QString AfxGetFileTitle(const QString& pathName);
