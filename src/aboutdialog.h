#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

class QLabel;
class QMouseEvent;

// The about box: pictures, version and notice over a background, and four logos
// that open a web site or the framework's About box when the mouse is released on them.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // Moves the box to the middle of window (its frame position, its inside size).
    void placeOver(const QWidget *window);

signals:
    void openWebSite(QString url, bool isUseGoogleMap);

public slots:
    void logoMvrcClick();
    void logoTellavonClick();
    void developerClick();
    void aboutQtClick();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *mvrcLogoLabel = nullptr;
    QLabel *tellavonLogoLabel = nullptr;
    QLabel *developerLogoLabel = nullptr;
    QLabel *qtLogoLabel = nullptr;
};

#endif // ABOUTDIALOG_H
