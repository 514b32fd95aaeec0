#ifndef PREFERENCE_H
#define PREFERENCE_H

#include <QDialog>
#include <QFont>
#include <QMetaType>
#include <QString>

class QEvent;
class QRadioButton;

namespace Ui {
class Preference;
}

// The user's preferences, passed by value between the window and the dialog.
// The defaults are those the settings store restores when a key is absent.
struct PrefereceType
{
    QString fontName;
    bool useSameFontSize = false;
    bool useSoftwareUpdate = false;
    bool ingorePrevSetting = false;
    bool dontUseTrayIcon = false;
    bool dontUseHighlight = false;
    bool dontScaleOnPrint = false;
    bool useBackgroundImage = false;
    int backgroundImage = 1;
    bool dontUseTodaysWord = false;
    bool transparentBackground = true;
    int todaysWordPosition = 1;
};

Q_DECLARE_METATYPE(PrefereceType)

// The font that a stored font name stands for; an empty name is the
// application's default family (an empty family resolves to an arbitrary font).
QFont preferenceFont(const QString &fontName);

// Edits a PrefereceType; OK hands the edited record out through accepted(PrefereceType).
class Preference : public QDialog
{
    Q_OBJECT

public:
    explicit Preference(QWidget *parent = nullptr);
    ~Preference() override;

signals:
    void accepted(PrefereceType config);

public slots:
    void setConfig(PrefereceType config);
    void ignoreCheck(bool on);
    void accepts();
    void reset();

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<QRadioButton *> paperButtons() const;
    QList<QRadioButton *> positionButtons() const;

    Ui::Preference *ui;
};

#endif // PREFERENCE_H
