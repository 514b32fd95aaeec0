/*
 * Checks that a Qt test runs and that QString decodes a UTF-8 literal.
 */
#include <QtTest>

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void qtRuns() { QCOMPARE(QString::fromUtf8("\xEC\xA0\x9C").size(), 1); }
};

QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
