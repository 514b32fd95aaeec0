#ifndef HYMNSHEET_H
#define HYMNSHEET_H

#include <QString>

class QSqlRecord;

namespace HymnSheet {

// The sheet of one row of table gospel: number, title, lyrics (a line break pair for
// every "/"), season, form, composer and lyricist; a NULL value shows as nothing.
QString html(const QSqlRecord &hymn);

}

#endif // HYMNSHEET_H
