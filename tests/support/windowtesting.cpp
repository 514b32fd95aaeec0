/*
 * Reads and writes the keys of the "korrandi" group under organisation "Tellavon", application
 * "Velmorin".
 */
#include "windowtesting.h"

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
    // childKeys lists only keys directly in the group, not those of subgroups.
    for (const QString &key : settings.childKeys())
        values.insert(key, settings.value(key));
    return values;
}
