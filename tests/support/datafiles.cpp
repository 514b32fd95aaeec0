/*
 * Test helpers for the data files of the source tree and for the built databases. readDataFile
 * splits a tab-separated file into a DataTable whose cell() finds columns by header name.
 * openDatabase keeps one read-only SQLite connection per path, and queryRows and queryValue run
 * prepared statements on it, stopping the program on any SQL error.
 */
#include "datafiles.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

int DataTable::column(const QString &name) const
{
    const int index = header.indexOf(name);
    // An unknown column stops the whole test program, not just the current test.
    if (index < 0)
        qFatal("data file has no column %s", qPrintable(name));
    return index;
}

DataTable readDataFile(const QString &name)
{
    DataTable table;
    QFile file(QStringLiteral(VELMORIN_SOURCE_DIR "/data/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable("cannot read data/" + name), __FILE__, __LINE__);
        return table;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A final newline leaves an empty last piece; it is dropped so that it does not fail as a
    // malformed row.
    if (lines.last().isEmpty())
        lines.removeLast();
    table.header = lines.takeFirst().split('\t');
    for (const QString &line : std::as_const(lines)) {
        const QStringList cells = line.split('\t');
        // Each row needs as many cells as the header; the first row that does not fails the test
        // and returns an empty table, not the rows read so far.
        if (cells.size() != table.header.size()) {
            QTest::qFail(qPrintable("malformed line in data/" + name + ": " + line), __FILE__, __LINE__);
            return {};
        }
        table.rows.append(cells);
    }
    return table;
}

QString builtDatabasePath(const QString &name)
{
    if (name == QLatin1String("saint.db"))
        return QStringLiteral(VELMORIN_RESOURCES_DIR "/saint.db");
    return QStringLiteral(VELMORIN_BINARY_DIR "/data/") + name;
}

QSqlDatabase openDatabase(const QString &path)
{
    // The connection is named after the path, so a second call for the same file returns the
    // existing connection instead of adding a duplicate.
    if (QSqlDatabase::contains(path))
        return QSqlDatabase::database(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), path);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        qWarning("cannot open %s: %s", qPrintable(path), qPrintable(db.lastError().text()));
    return db;
}

QList<QVariantList> queryRows(const QSqlDatabase &db, const QString &statement,
                              const QVariantList &values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        qFatal("bad statement %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("failed %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < query.record().count(); ++c)
            row.append(query.value(c));
        rows.append(row);
    }
    return rows;
}

QVariant queryValue(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    const QList<QVariantList> rows = queryRows(db, statement, values);
    // Exactly one row of one column is required: no rows, several rows, or a row of two columns
    // all stop the program.
    if (rows.size() != 1 || rows.first().size() != 1)
        qFatal("%s yields %lld rows, expected one value", qPrintable(statement),
               static_cast<long long>(rows.size()));
    return rows.first().first();
}
