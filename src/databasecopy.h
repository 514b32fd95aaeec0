#ifndef DATABASECOPY_H
#define DATABASECOPY_H

#include <QString>

class QTemporaryFile;

namespace DatabaseCopy {

// Writes a built-in database into its temporary file, which stays open. Returns the error
// text when that fails, and then leaves no file behind; empty on success.
QString copyResource(const QString &resourcePath, QTemporaryFile &copy);

}

#endif // DATABASECOPY_H
