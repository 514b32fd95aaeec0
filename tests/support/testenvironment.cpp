/*
 * Redirects the home, XDG and temporary-folder variables into one temporary folder holding a
 * copied Resources tree, and puts the old values back on destruction. FakeOpener swaps the system
 * opener for a script that logs each call to a file, while an observer records each launch in
 * memory; its destructor undoes all three settings.
 */
#include "testenvironment.h"

#include "clock.h"
#include "platform.h"
#include "serviceaddresses.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const isolatedVariables[] = { "HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                          "XDG_DATA_HOME", "TMPDIR" };

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The source path after the source root, appended to the target root, mirrors the tree.
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

}

IsolatedEnvironment::IsolatedEnvironment()
{
    const QString root = m_dir.path();
    const QHash<QByteArray, QString> paths {
        { "HOME", root + "/home" },
        { "XDG_CONFIG_HOME", root + "/config" },
        { "XDG_CACHE_HOME", root + "/cache" },
        { "XDG_DATA_HOME", root + "/data" },
        { "TMPDIR", root + "/tmp" },
    };
    for (const char *name : isolatedVariables) {
        // Each previous value is saved before the variable changes so the destructor can restore
        // it.
        m_saved.insert(name, qgetenv(name));
        QDir().mkpath(paths.value(name));
        qputenv(name, QFile::encodeName(paths.value(name)));
    }
    copyTree(QStringLiteral(VELMORIN_RESOURCES_DIR), resources());
    // The program then reads resources from the copy under root.
    Platform::setResourcesPath(resources());
}

IsolatedEnvironment::~IsolatedEnvironment()
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    Platform::setResourcesPath(QString());
    ServiceAddresses::reset();
    Clock::reset();
}

QString IsolatedEnvironment::settingsFile() const
{
    // Where QSettings on Unix stores organisation "Tellavon", application "Velmorin" while
    // XDG_CONFIG_HOME is root/config.
    return m_dir.path() + "/config/Tellavon/Velmorin.conf";
}

FakeOpener::FakeOpener()
    : m_savedLog(qgetenv("FAKE_OPENER_LOG"))
{
    qputenv("FAKE_OPENER_LOG", QFile::encodeName(m_dir.path() + "/calls"));
    Platform::setOpenerProgram(QStringLiteral(VELMORIN_SOURCE_DIR "/tests/support/fake-opener.sh"));
    Platform::setOpenerObserver([this](const QStringList &arguments) { m_launches.append(arguments); });
}

FakeOpener::~FakeOpener()
{
    Platform::setOpenerObserver(nullptr);
    qputenv("FAKE_OPENER_LOG", m_savedLog);
    Platform::setOpenerProgram(QString());
}

QList<QStringList> FakeOpener::calls() const
{
    QFile log(m_dir.path() + "/calls");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> calls;
    // Records end with byte '\036' and each argument with a NUL, so splitting a record on NUL
    // leaves an empty last part to drop: "a\0b\0" gives a and b.
    for (const QByteArray &record : log.readAll().split('\036')) {
        if (record.isEmpty())
            continue;
        QStringList arguments;
        QList<QByteArray> parts = record.split('\0');
        parts.removeLast();
        for (const QByteArray &part : parts)
            arguments.append(QString::fromUtf8(part));
        calls.append(arguments);
    }
    return calls;
}
