#ifndef PARISHPAGE_H
#define PARISHPAGE_H

#include <QString>

// What a parish page shows; the directions and the Mass-times block come ready-made.
struct ParishEntry {
    QString label;       // the parish item's label
    QString diocese;     // dname
    QString mapAddress;
    QString phone;
    QString fax;
    QString email;
    QString web;
    QString ordo;
    QString purpose;
    QString directions;
    QString massTimes;
};

// What a holy-place page shows.
struct HolyPlaceEntry {
    QString name;        // name1
    QString diocese;     // gyoguname
    QString addr1;
    QString addr2;
    QString phone;
    QString fax;
    QString homepage;
    QString org1;
    QString purpose;
    QString directions;
    QString massTimes;
};

namespace ParishPage {

// "(" + postal code + ") " + street address.
QString mapAddress(const QString &zip, const QString &address);

// The page HTML, every value inserted as it is.
QString parish(const ParishEntry &entry);
QString holyPlace(const HolyPlaceEntry &entry);

}

#endif // PARISHPAGE_H
