#ifndef SAINTCARD_H
#define SAINTCARD_H

#include "saintlist.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The saint card shown in the Daily Mass page view.
namespace SaintCard {

// The card's eight HTML pieces, in page order, each inserted on its own.
QStringList pieces(const SaintRow &saint, const QString &sameNames);

// The names of the other saints of the same name: the second value of every pair whose
// first value is the saint's id, each followed by one blank, in list order.
QString sameNameText(const QString &id, const QList<QPair<QString, QString>> &sameNameRows);

// The biography with its markers as HTML: "^" a paragraph break, \\\" and "\\\ the
// start and end of a quotation shown blue.
QString biography(const QString &text);

}

#endif // SAINTCARD_H
