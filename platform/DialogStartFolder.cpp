/*
 * Walks up from the current directory one parent at a time until a readable folder turns up; when
 * a path's parent comes out as the path itself, the walk stops and the home folder is used.
 */
#include "platform/DialogStartFolder.h"

#include "platform/system/SystemFacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString DialogStartFolder()
{
    QString folder = QFile::decodeName(QByteArray::fromStdString(Facts().CurrentDirectory()));
    while (!folder.isEmpty()) {
        const QFileInfo info(folder);
        if (info.isDir() && info.isReadable())
            return info.absoluteFilePath();
        const QString parent = info.dir().path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return QDir::homePath();
}
