#ifndef PICTUREBYTES_H
#define PICTUREBYTES_H

#include <QByteArray>
#include <QColor>
#include <QSize>

// A picture of one colour in the given format, as a host would send it.
QByteArray pictureBytes(const QSize &size, const char *format = "PNG",
                        const QColor &color = Qt::darkCyan);

#endif
