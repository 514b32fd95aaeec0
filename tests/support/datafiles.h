#ifndef DATAFILES_H
#define DATAFILES_H

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// A tab-separated file of data/: the header names the columns.
struct DataTable
{
    QStringList header;
    QList<QStringList> rows;

    int column(const QString &name) const;
    QString cell(int row, const QString &name) const { return rows.at(row).at(column(name)); }
};

// Reads data/<name> of the source tree; fails the current test on a malformed line.
DataTable readDataFile(const QString &name);

// Path of a built database: data/<name> of the build tree (the copies compiled in),
// or, for saint.db, the one in the Resources folder.
QString builtDatabasePath(const QString &name);

// Opens a database file read-only under a connection named after the file.
QSqlDatabase openDatabase(const QString &path);

// All rows of a statement, with its values bound in order.
QList<QVariantList> queryRows(const QSqlDatabase &db, const QString &statement,
                              const QVariantList &values = {});

// The single value of a statement that yields one.
QVariant queryValue(const QSqlDatabase &db, const QString &statement,
                    const QVariantList &values = {});

#endif
