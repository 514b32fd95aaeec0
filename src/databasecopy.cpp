/*
 * Copies a resource file into an open temporary file. Any failure removes the copy, and an empty
 * resource also counts as a failure.
 */
#include "databasecopy.h"

#include <QFile>
#include <QTemporaryFile>

namespace DatabaseCopy {

QString copyResource(const QString &resourcePath, QTemporaryFile &copy)
{
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return resource.errorString();
    if (!copy.open())
        return copy.errorString();
    const QByteArray bytes = resource.readAll();
    if (!bytes.isEmpty() && copy.write(bytes) == bytes.size() && copy.flush())
        return QString();
    const QString error = bytes.isEmpty() ? resource.errorString() : copy.errorString();
    copy.close();
    copy.remove();
    return error;
}

}
