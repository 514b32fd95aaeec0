/*
 * Starts the application: sets the organisation and application names, loads the system locale's
 * translation from the resources directory, and shows the window until the event loop ends.
 */
#include "platform.h"
#include "velmorin.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmorin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velmorin.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Tellavon"));

    // A missing translation leaves the source texts.
    QTranslator translator;
    (void)translator.load(QStringLiteral("velmorin_") + QLocale::system().name(),
                          Platform::resourcesPath());
    // The translator lives on main's stack, so it stays installed through exec().
    app.installTranslator(&translator);

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);

    Velmorin window;
    window.show();
    return app.exec();
}
