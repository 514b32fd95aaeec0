#ifndef DIALOGANSWERER_H
#define DIALOGANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers modal message boxes, input dialogs, other dialogs and popup menus as they
// appear, from a queue of answers, and records what it saw, so no test blocks.
// Without a queued answer a dialog is rejected and a menu closed.
class DialogAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Seen {
        QString kind;        // "QMessageBox", "QInputDialog", "QMenu" or the dialog's class
        QString title;
        QString text;        // message text, input label, or empty
        QStringList items;   // the menu's action texts ("" for a separator)
        int icon = 0;        // QMessageBox::Icon
    };

    explicit DialogAnswerer(QObject *parent = nullptr);

    void pressButton(QMessageBox::StandardButton button);
    void enterText(const QString &text);
    void acceptDialog();
    void rejectDialog();
    void chooseMenuItem(const QString &actionText);

    QList<Seen> seen() const { return m_seen; }
    int pendingAnswers() const { return m_answers.size(); }
    void clear();

private:
    struct Answer {
        enum Kind { Button, Text, Accept, Reject, MenuItem } kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString text;
    };
    void poll();
    void answer(QWidget *widget);
    Answer nextAnswer(Answer::Kind fallback);

    QTimer m_timer;
    QList<Answer> m_answers;
    QList<Seen> m_seen;
    QPointer<QWidget> m_answering;
};

#endif
