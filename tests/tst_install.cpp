/*
 * Installs the build tree once into a temporary prefix by running cmake with `--install`, then
 * checks what landed there. `initTestCase` must succeed first, because every later slot reads
 * files under `prefix`. `entryValue` reads the installed desktop entry line by line and returns
 * the text after `key=`. The tests check three things in turn: the entry passes the external
 * validator, its `Exec` names an executable that resolves to the program under `lib`, and its
 * `Icon` names a 256×256 PNG in the hicolor theme.
 */
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// What `cmake --install` puts under a prefix: the program, and the desktop entry and icon
// that list it in the desktop's application menu.
class TestInstall : public QObject
{
    Q_OBJECT

private:
    // Created when the test object is built and removed with it, so the installed files last for
    // every slot of one run.
    QTemporaryDir prefix;

    // The value of a key of the entry's main group, or an empty string.
    QString entryValue(const QString &key) const
    {
        QFile entry(prefix.path() + "/share/applications/velmorin.desktop");
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // The first line anywhere in the file that begins with `key=` wins, and a localized key
        // such as `Name[xx]=` never matches `Name`. For example, the line `Exec=velmorin` with key
        // `Exec` yields `mid(5)`, which is `velmorin`.
        for (const QString &line : QString::fromUtf8(entry.readAll()).split('\n')) {
            if (line.startsWith(key + '='))
                return line.mid(key.size() + 1);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QProcess install;
        install.start(QStringLiteral(VELMORIN_CMAKE_COMMAND),
                      { "--install", VELMORIN_BINARY_DIR, "--prefix", prefix.path() });
        // The install is given up to 300000 ms, which is five minutes.
        QVERIFY(install.waitForFinished(300000));
        // A crash or a non-zero exit both fail, and cmake's standard error becomes the failure
        // message.
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAllStandardError().constData());
    }

    void desktopEntryValidates()
    {
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        // A missing validator fails the test instead of skipping it.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is not installed");
        QProcess validate;
        // Merging the channels makes the validator's messages the failure text, whichever stream
        // they were written to.
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, { prefix.path() + "/share/applications/velmorin.desktop" });
        QVERIFY(validate.waitForFinished());
        QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
    }

    void entryStartsTheInstalledProgram()
    {
        QCOMPARE(entryValue("Type"), QStringLiteral("Application"));
        const QString program = entryValue("Exec");
        QVERIFY(!program.isEmpty());
        // The `Exec` value is used as a bare file name under `bin/`, so an entry with arguments or
        // an absolute path would not form this path.
        const QFileInfo installed(prefix.path() + "/bin/" + program);
        // The mode bits, not access(): a temporary folder may be mounted without exec.
        QVERIFY2(installed.permissions() & QFile::ExeOwner, qPrintable(installed.filePath()));
        // `canonicalFilePath` resolves links, so the program in `bin` must be, or point to, the
        // program under `lib/velmorin/bin`.
        QCOMPARE(installed.canonicalFilePath(),
                 QFileInfo(prefix.path() + "/lib/velmorin/bin/velmorin").canonicalFilePath());
    }

    void iconIsInTheThemeAtItsSize()
    {
        const QString icon = entryValue("Icon");
        QVERIFY(!icon.isEmpty());
        // The file name is the `Icon` value with `.png` added, in the theme's 256x256 apps folder.
        // A missing or unreadable file gives a null image.
        const QImage image(prefix.path() + "/share/icons/hicolor/256x256/apps/" + icon + ".png");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(256, 256));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
