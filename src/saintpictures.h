#ifndef SAINTPICTURES_H
#define SAINTPICTURES_H

#include <QList>
#include <QString>
#include <QUrl>

// A saint's picture page and the pictures it names.
namespace SaintPictures {

// The picture addresses of a page, in page order: the src values of its IMG tags
// (the text between a token's first and second "=", without double quotes), lines
// split at CR LF, tags at "<" and attributes at blanks. Only http and https addresses
// are kept, so the page's "nophoto.png" never is.
QList<QUrl> addresses(const QString &page);

// Name of the file of picture number n (from 1) in a folder.
QString filePath(const QString &folder, int number);

// The page piece that shows a picture file 320 pixels wide, centred.
QString pictureHtml(const QString &path);

}

#endif // SAINTPICTURES_H
