/*
 * Prints a window to a PDF file and reads its page count and picture sizes back by matching the
 * raw file text with regular expressions.
 */
#include "pdfprinting.h"

#include "velmorin.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

void printToPdf(Velmorin &window, const QString &path)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // QVERIFY fails the test and returns when the window has no invokable printPreview taking a
    // QPrinter pointer.
    QVERIFY(QMetaObject::invokeMethod(&window, "printPreview", Q_ARG(QPrinter *, &printer)));
}

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps "/Pages" out of the count; -1 above marks an unreadable file.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

QList<QSize> pdfImageSizes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression image(
        QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
    QList<QSize> sizes;
    auto it = image.globalMatch(QString::fromLatin1(file.readAll()));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        sizes.append(QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    }
    return sizes;
}
