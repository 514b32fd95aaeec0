// Times the saints page in the real window, offscreen: a day's saint list, a name search
// over all saints, and a saint's card with its picture page parsed (from the page's last
// block to the first picture request). Run build/bench/bench_saints.

#include "benchreport.h"
#include "httpserver.h"
#include "serviceaddresses.h"
#include "testenvironment.h"
#include "velmorin.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A picture page of about 40 kB: a long table with six picture tags among its rows.
QByteArray picturePage(const QString &origin)
{
    QByteArray page = "<html>\r\n<head><title>saint</title></head>\r\n<body>\r\n<table>\r\n";
    for (int row = 0; row < 600; ++row) {
        page += "<tr><td class=\"cell\">" + QByteArray::number(row) + "</td><td><a href=\"view.asp?id="
                + QByteArray::number(row) + "\">more</a></td></tr>\r\n";
        if (row % 100 == 50)
            page += "<tr><td><IMG SRC=\"" + origin.toLatin1() + "/pictures/" + QByteArray::number(row)
                    + ".jpg\" border=0 alt=\"picture\"></td></tr>\r\n";
    }
    return page + "</table>\r\n</body>\r\n</html>\r\n";
}

}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    IsolatedEnvironment env;
    HttpServer server;
    HttpServer::Response silent;
    silent.neverAnswer = true;
    server.setRoute("/missa/iPhoneMissaList.asp", silent);
    for (int row = 50; row < 600; row += 100)
        server.setRoute(QStringLiteral("/pictures/%1.jpg").arg(row), silent);
    ServiceAddresses::setServiceOrigin(server.origin());

    Velmorin window;
    auto *list = window.findChild<QListWidget *>(QStringLiteral("listWidgetSaint"));
    QElapsedTimer timer;

    // Every day of a leap year.
    QList<double> dayTimes;
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
        timer.start();
        window.getSaintList(date.month(), date.day());
        dayTimes.append(timer.nsecsElapsed() / 1e6);
    }
    report("day's saint list (366 days)", summarise(dayTimes), 20);

    // Searches over all saints: with hits, and without (full list and the empty page).
    const QStringList names { QStringLiteral("요한"), QStringLiteral("마리아"), QStringLiteral("바오로"),
                              QStringLiteral("없는 이름") };
    for (const QString &name : names) {
        QList<double> searchTimes;
        for (int run = 0; run < 20; ++run) {
            timer.start();
            window.getSaintSearch(name);
            searchTimes.append(timer.nsecsElapsed() / 1e6);
        }
        const QByteArray what = "saint search \"" + name.toUtf8() + "\" (" +
                QByteArray::number(list->count()) + " entries)";
        report(what.constData(), summarise(searchTimes), 20);
    }

    // Card shown on selection, then the picture page's last block to the first picture
    // request; the picture requests stay unanswered.
    window.getSaintSearch(QStringLiteral("없는 이름"));
    QList<double> cardTimes;
    for (int run = 0; run < 40; ++run) {
        const int row = run % list->count();
        const QString id = QString::number(100 + row);
        server.setRoute(QStringLiteral("/saint/ImgView.asp?saintid=%1").arg(id),
                        picturePage(server.origin().toString()));
        const int managers = window.findChildren<QNetworkAccessManager *>().size();
        timer.start();
        list->setCurrentRow(row);
        const double card = timer.nsecsElapsed() / 1e6;

        const QList<QNetworkAccessManager *> all = window.findChildren<QNetworkAccessManager *>();
        if (all.size() <= managers)
            qFatal("no picture page requested");
        QNetworkAccessManager *pageManager = all.last();
        QNetworkReply *reply = pageManager->findChild<QNetworkReply *>();
        qint64 lastBlock = 0;
        qint64 firstPicture = 0;
        QObject context;
        QObject::connect(reply, &QNetworkReply::readyRead, &context,
                         [&] { lastBlock = timer.nsecsElapsed(); });
        QObject::connect(pageManager, &QNetworkAccessManager::finished, &context,
                         [&] { firstPicture = timer.nsecsElapsed(); });
        while (firstPicture == 0)
            app.processEvents(QEventLoop::WaitForMoreEvents);
        cardTimes.append(card + (firstPicture - lastBlock) / 1e6);
    }
    report("saint card + picture page to first picture request", summarise(cardTimes), 20);
    return 0;
}
