#ifndef WINDOWTESTING_H
#define WINDOWTESTING_H

#include <QObject>
#include <QVariantMap>

// A named child of a window or dialog; a missing one is a broken form, so the test
// program ends there.
template<typename T>
T *requireChild(const QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// The program's stored settings (group "korrandi").
void storeSettings(const QVariantMap &values);
QVariantMap storedSettings();

#endif
