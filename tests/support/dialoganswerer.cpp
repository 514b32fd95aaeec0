/*
 * Answers the menus and dialogs a test opens modally, from a queue of scripted answers. A 10 ms
 * timer looks for the active popup menu or modal dialog and records what it shows in m_seen. In a
 * deferred call it then applies the next queued answer. Answers are used one per box in the order
 * they were queued; with none left, a box is closed or rejected.
 */
#include "dialoganswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>

DialogAnswerer::DialogAnswerer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    // The timer fires inside the event loop that a modal exec() runs, which is how boxes opened by
    // the code under test get answered.
    m_timer.start(10);
}

void DialogAnswerer::pressButton(QMessageBox::StandardButton button)
{
    m_answers.append({ Answer::Button, button, QString() });
}

void DialogAnswerer::enterText(const QString &text)
{
    m_answers.append({ Answer::Text, QMessageBox::NoButton, text });
}

void DialogAnswerer::acceptDialog()
{
    m_answers.append({ Answer::Accept, QMessageBox::NoButton, QString() });
}

void DialogAnswerer::rejectDialog()
{
    m_answers.append({ Answer::Reject, QMessageBox::NoButton, QString() });
}

void DialogAnswerer::chooseMenuItem(const QString &actionText)
{
    m_answers.append({ Answer::MenuItem, QMessageBox::NoButton, actionText });
}

void DialogAnswerer::clear()
{
    m_answers.clear();
    m_seen.clear();
}

DialogAnswerer::Answer DialogAnswerer::nextAnswer(Answer::Kind fallback)
{
    // An empty queue gives the fallback, which is Reject at every call here, so an unscripted box
    // is dismissed instead of blocking the test.
    if (m_answers.isEmpty())
        return { fallback, QMessageBox::NoButton, QString() };
    return m_answers.takeFirst();
}

void DialogAnswerer::poll()
{
    // The answer is given from a call of its own, so that a box it opens in turn
    // finds this timer free to answer it.
    QWidget *widget = QApplication::activePopupWidget();
    if (!qobject_cast<QMenu *>(widget))
        widget = QApplication::activeModalWidget();
    // m_answering is the widget whose answer is already scheduled, so the ticks before that call
    // runs do not answer it twice.
    if (!widget || !widget->isVisible() || widget == m_answering)
        return;
    if (!qobject_cast<QMenu *>(widget) && !qobject_cast<QDialog *>(widget))
        return;
    m_answering = widget;
    const QPointer<QWidget> target(widget);
    QTimer::singleShot(0, this, [this, target] {
        if (target && target->isVisible())
            answer(target);
        m_answering = nullptr;
    });
}

void DialogAnswerer::answer(QWidget *widget)
{
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        Seen seen { QStringLiteral("QMenu"), menu->title(), QString(), {}, 0 };
        for (QAction *action : menu->actions())
            seen.items.append(action->isSeparator() ? QString() : action->text());
        m_seen.append(seen);
        const Answer answer = nextAnswer(Answer::Reject);
        QAction *chosen = nullptr;
        // When several actions share the text, the last one is chosen; with no match, or with
        // another kind of answer, the menu is just closed.
        for (QAction *action : menu->actions())
            if (answer.kind == Answer::MenuItem && action->text() == answer.text)
                chosen = action;
        if (chosen) {
            // Chosen as a user would: exec() returns the action and it is triggered.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
        return;
    }

    auto *dialog = qobject_cast<QDialog *>(widget);
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        m_seen.append({ QStringLiteral("QMessageBox"), box->windowTitle(), box->text(), {},
                        int(box->icon()) });
        const Answer answer = nextAnswer(Answer::Reject);
        // If the box lacks that button, it still ends with the button's value as its result.
        QAbstractButton *button = answer.kind == Answer::Button ? box->button(answer.button) : nullptr;
        if (button)
            button->click();
        else if (answer.kind == Answer::Button)
            box->done(answer.button);
        else
            box->reject();
        return;
    }
    if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
        m_seen.append({ QStringLiteral("QInputDialog"), input->windowTitle(), input->labelText(), {}, 0 });
        const Answer answer = nextAnswer(Answer::Reject);
        // A Text answer sets the value before accepting; an Accept answer keeps the dialog's
        // current text.
        if (answer.kind == Answer::Text) {
            input->setTextValue(answer.text);
            input->accept();
        } else if (answer.kind == Answer::Accept) {
            input->accept();
        } else {
            input->reject();
        }
        return;
    }
    // Any other dialog is recorded by its class name and accepted only on an Accept answer; any
    // other kind of answer is used up and rejects it.
    m_seen.append({ QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(),
                    QString(), {}, 0 });
    if (nextAnswer(Answer::Reject).kind == Answer::Accept)
        dialog->accept();
    else
        dialog->reject();
}
