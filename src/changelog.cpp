/*
 * Opens a tool window that shows a text file as plain UTF-8 text. When the file cannot be read, a
 * warning is logged and the window still opens, empty.
 */
#include "changelog.h"

#include <QFile>
#include <QTextBrowser>

QTextBrowser *openChangeLog(QWidget *owner, const QString &path)
{
    QFile file(path);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    else
        qWarning("cannot read %s", qPrintable(path));

    auto *browser = new QTextBrowser(owner);
    browser->setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    browser->resize(600, 460);
    browser->setPlainText(QString::fromUtf8(text));
    browser->show();
    return browser;
}
