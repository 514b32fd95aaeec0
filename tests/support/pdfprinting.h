#ifndef PDFPRINTING_H
#define PDFPRINTING_H

#include <QList>
#include <QSize>
#include <QString>

class Velmorin;

// Runs the window's paint request for the current tab on a printer that writes a PDF file.
void printToPdf(Velmorin &window, const QString &path);
// The pages and the pictures' pixel sizes of a PDF file the framework wrote.
int pdfPageCount(const QString &path);
QList<QSize> pdfImageSizes(const QString &path);

#endif
