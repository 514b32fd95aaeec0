#ifndef TESTENVIRONMENT_H
#define TESTENVIRONMENT_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Points HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and TMPDIR at a fresh temporary folder
// and gives the program a Resources folder of its own there (a copy of the built one).
// Create it before anything reads settings; the previous values come back with it.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    QString root() const { return m_dir.path(); }
    QString home() const { return m_dir.path() + "/home"; }
    QString resources() const { return m_dir.path() + "/Resources"; }
    QString settingsFile() const;

private:
    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_saved;
};

// Records what the program hands to the system opener.
class FakeOpener
{
public:
    FakeOpener();
    ~FakeOpener();
    // One entry a launch, its arguments in order: filled by the program as it starts each one.
    QList<QStringList> launches() const { return m_launches; }
    // One entry a call, its arguments in order: what the processes wrote down, each when it ran.
    QList<QStringList> calls() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_savedLog;
    QList<QStringList> m_launches;
};

#endif
