#include "windowtesting.h"

#include "httpserver.h"

#include <QSettings>

void storeSettings(const QVariantMap &values)
{
    QSettings settings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin"));
    settings.beginGroup(QStringLiteral("korrandi"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

QVariantMap storedSettings()
{
    QSettings settings(QStringLiteral("Tellavon"), QStringLiteral("Velmorin"));
    settings.beginGroup(QStringLiteral("korrandi"));
    QVariantMap values;
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key));
    return values;
}

void answerEmptyMassList(HttpServer &server)
{
    server.setRoute(QStringLiteral("/missa/iPhoneMissaList.asp"),
                    QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"/>"));
}
