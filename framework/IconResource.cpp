#include "IconResource.h"

#include <QFile>

QIcon FindIconResource(unsigned id)
{
    const QString path = QStringLiteral(":/icons/%1").arg(id);
    if (!QFile::exists(path))
        return {};
    return QIcon(path);
}
