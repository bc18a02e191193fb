/*
 * Ends storing by flushing the file; when loading, reports success without touching it.
 */
#include "framework/Archive.h"

#include <QFile>

bool CArchive::Close()
{
    return !IsStoring() || m_file->flush();
}
