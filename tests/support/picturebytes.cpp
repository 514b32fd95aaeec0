/*
 * Fills an RGB32 image with one colour and encodes it in the named format into bytes through an
 * in-memory buffer.
 */
#include "picturebytes.h"

#include <QBuffer>
#include <QImage>

QByteArray pictureBytes(const QSize &size, const char *format, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
