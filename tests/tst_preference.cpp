/*
 * Tests the Preference dialog. setConfig loads a PrefereceType record into its widgets, OK emits
 * accepted(PrefereceType) with the record read back from them, and Cancel emits nothing. The tests
 * find widgets by object name and check defaults and full round trips. Out-of-range radio values
 * select nothing and come back as 1. ingorePrevSetting unticks and disables two boxes. The
 * background-image and today's-word boxes enable their groups. Reset unticks nine boxes but keeps
 * the font and radio choices. A language change retranslates without losing state, and the Korean
 * translation covers the standard dialog buttons.
 */
#include "preference.h"
#include "softwareupdatedialog.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Flattens the twelve fields in a fixed order so that a whole record compares in one QCOMPARE; the
// literal default list below depends on this order.
QVariantList fields(const PrefereceType &p)
{
    return { p.fontName, p.useSameFontSize, p.useSoftwareUpdate, p.ingorePrevSetting,
             p.dontUseTrayIcon, p.dontUseHighlight, p.dontScaleOnPrint, p.useBackgroundImage,
             p.backgroundImage, p.dontUseTodaysWord, p.transparentBackground,
             p.todaysWordPosition };
}

// The boxes Reset must leave unticked and enabled, including the two that ingorePrevSetting can
// disable.
const char *const nineBoxes[] = {
    "checkBoxUseSameFontSize", "checkBoxIngorePrevSetting", "checkBoxSoftwareUpdate",
    "checkBoxDontUseTrayIcon", "checkBoxDontUseTodaysWord", "checkBoxNoHighlightOnBookmark",
    "checkBoxDontScaleOnPrint", "checkBoxUseBackgroundImage", "checkBoxTransparentBackground",
};

} // namespace

class TestPreference : public QObject
{
    Q_OBJECT

private:
    template<typename T>
    static T *widget(Preference &dialog, const char *name)
    {
        return requireChild<T>(&dialog, name);
    }

    // Presses OK and returns the one record emitted.
    static PrefereceType pressOk(Preference &dialog)
    {
        // qOverload picks the signal that carries the record, as opposed to any same-named one
        // without arguments.
        QSignalSpy spy(&dialog, qOverload<PrefereceType>(&Preference::accepted));
        widget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        // Anything but one emission aborts the run, since the returned record would be
        // meaningless.
        if (spy.count() != 1)
            qFatal("accepted(PrefereceType) emitted %d times", int(spy.count()));
        return spy.at(0).at(0).value<PrefereceType>();
    }

    QString family(int index) const
    {
        QFontComboBox box;
        // The index wraps modulo the number of installed families, so rows with higher indexes
        // work on machines with few fonts.
        return box.itemText(index % box.count());
    }

private slots:
    void defaultsAreTheRestoreDefaults()
    {
        const PrefereceType p;
        // The defaults are an empty font, all flags false except transparentBackground, paper 1
        // and corner 1.
        QCOMPARE(fields(p), (QVariantList { QString(), false, false, false, false, false, false,
                                            false, 1, false, true, 1 }));
    }

    void freshDialogState()
    {
        Preference dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(dialog.size(), QSize(360, 260));
        QCOMPARE(widget<QTabWidget>(dialog, "tabWidgetSetting")->currentIndex(), 0);
        QCOMPARE(widget<QTabWidget>(dialog, "tabWidgetSetting")->count(), 4);
        // A dialog with no config yet has these three boxes ticked, which is not the same as the
        // record defaults.
        QVERIFY(widget<QCheckBox>(dialog, "checkBoxSoftwareUpdate")->isChecked());
        QVERIFY(widget<QCheckBox>(dialog, "checkBoxDontScaleOnPrint")->isChecked());
        QVERIFY(widget<QCheckBox>(dialog, "checkBoxTransparentBackground")->isChecked());
        QVERIFY(!widget<QCheckBox>(dialog, "checkBoxUseBackgroundImage")->isChecked());
        QVERIFY(!widget<QGroupBox>(dialog, "groupBoxPaper")->isEnabled());
        // No paper or corner radio button starts checked.
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QCOMPARE(widget<QLabel>(dialog, "labelFont")->buddy(),
                 widget<QFontComboBox>(dialog, "fontComboBox"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("fontIndex");
        QTest::addColumn<QVariantList>("flags");
        QTest::addColumn<int>("backgroundImage");
        QTest::addColumn<int>("todaysWordPosition");
        // flags: useSameFontSize, useSoftwareUpdate, dontUseTrayIcon, dontUseHighlight,
        // dontScaleOnPrint, useBackgroundImage, dontUseTodaysWord, transparentBackground
        QTest::newRow("all off, paper 1, top left")
            << 0 << QVariantList { false, false, false, false, false, false, false, false } << 1 << 0;
        // Paper runs 1 to 3 and the corner 0 to 3, so these rows use the ends of both ranges.
        QTest::newRow("all on, paper 3, bottom right")
            << 1 << QVariantList { true, true, true, true, true, true, true, true } << 3 << 3;
        QTest::newRow("mixed, paper 2, top right")
            << 2 << QVariantList { true, false, true, false, true, false, true, false } << 2 << 1;
        QTest::newRow("mixed, paper 1, bottom left")
            << 3 << QVariantList { false, true, false, true, false, true, false, true } << 1 << 2;
    }

    void roundTrip()
    {
        QFETCH(int, fontIndex);
        QFETCH(QVariantList, flags);
        QFETCH(int, backgroundImage);
        QFETCH(int, todaysWordPosition);

        PrefereceType in;
        in.fontName = family(fontIndex);
        in.useSameFontSize = flags.at(0).toBool();
        in.useSoftwareUpdate = flags.at(1).toBool();
        in.dontUseTrayIcon = flags.at(2).toBool();
        in.dontUseHighlight = flags.at(3).toBool();
        in.dontScaleOnPrint = flags.at(4).toBool();
        in.useBackgroundImage = flags.at(5).toBool();
        in.dontUseTodaysWord = flags.at(6).toBool();
        in.transparentBackground = flags.at(7).toBool();
        in.backgroundImage = backgroundImage;
        in.todaysWordPosition = todaysWordPosition;

        Preference dialog;
        dialog.setConfig(in);
        // The group states follow the loaded flags immediately, before any click.
        QCOMPARE(widget<QGroupBox>(dialog, "groupBoxPaper")->isEnabled(), in.useBackgroundImage);
        QCOMPARE(widget<QGroupBox>(dialog, "groupBoxTodayWord")->isEnabled(), !in.dontUseTodaysWord);
        QCOMPARE(widget<QCheckBox>(dialog, "checkBoxTransparentBackground")->isEnabled(),
                 !in.dontUseTodaysWord);
        // Every field, including the font name read from the combo box, must come back unchanged.
        QCOMPARE(fields(pressOk(dialog)), fields(in));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void positionButtonsStoreTheirCorner_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("position");
        // The corner codes are 0 top left, 1 top right, 2 bottom left and 3 bottom right.
        QTest::newRow("top left") << "radioButtonTopLeft" << 0;
        QTest::newRow("top right") << "radioButtonTopRight" << 1;
        QTest::newRow("bottom left") << "radioButtonBottomLeft" << 2;
        QTest::newRow("bottom right") << "radioButtonBottomRight" << 3;
    }

    void positionButtonsStoreTheirCorner()
    {
        QFETCH(QString, button);
        QFETCH(int, position);
        Preference dialog;
        dialog.setConfig(PrefereceType());
        widget<QRadioButton>(dialog, qPrintable(button))->click();
        QCOMPARE(pressOk(dialog).todaysWordPosition, position);
    }

    void outOfRangeSelectsNoneAndReturnsTheDefault_data()
    {
        QTest::addColumn<int>("backgroundImage");
        QTest::addColumn<int>("todaysWordPosition");
        QTest::newRow("below") << 0 << -1;
        QTest::newRow("above") << 4 << 4;
    }

    void outOfRangeSelectsNoneAndReturnsTheDefault()
    {
        QFETCH(int, backgroundImage);
        QFETCH(int, todaysWordPosition);
        Preference dialog;
        PrefereceType in;
        in.backgroundImage = 3;
        // Loading 3 and 3 first checks buttons, so the second setConfig must clear them rather
        // than leave the old choice.
        in.todaysWordPosition = 3;
        dialog.setConfig(in);
        in.backgroundImage = backgroundImage;
        in.todaysWordPosition = todaysWordPosition;
        dialog.setConfig(in);
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        const PrefereceType out = pressOk(dialog);
        // With no button checked, both values come back as 1.
        QCOMPARE(out.backgroundImage, 1);
        QCOMPARE(out.todaysWordPosition, 1);
    }

    void ignorePrevSettingOverridesItsTwoBoxes()
    {
        PrefereceType in;
        // With ingorePrevSetting set, the ticks given for the two boxes are overridden: shown
        // unticked, disabled and returned false.
        in.ingorePrevSetting = true;
        in.useSameFontSize = true;
        in.dontUseTrayIcon = true;
        Preference dialog;
        dialog.setConfig(in);
        for (const char *name : { "checkBoxUseSameFontSize", "checkBoxDontUseTrayIcon" }) {
            QVERIFY(!widget<QCheckBox>(dialog, name)->isChecked());
            QVERIFY(!widget<QCheckBox>(dialog, name)->isEnabled());
        }
        const PrefereceType out = pressOk(dialog);
        QVERIFY(out.ingorePrevSetting);
        QVERIFY(!out.useSameFontSize);
        QVERIFY(!out.dontUseTrayIcon);
    }

    void clickingIgnorePrevSetting()
    {
        PrefereceType in;
        in.useSameFontSize = true;
        in.dontUseTrayIcon = true;
        Preference dialog;
        dialog.setConfig(in);
        QCheckBox *ignore = widget<QCheckBox>(dialog, "checkBoxIngorePrevSetting");
        QCheckBox *same = widget<QCheckBox>(dialog, "checkBoxUseSameFontSize");
        QCheckBox *tray = widget<QCheckBox>(dialog, "checkBoxDontUseTrayIcon");

        ignore->click();
        QVERIFY(!same->isChecked() && !same->isEnabled());
        QVERIFY(!tray->isChecked() && !tray->isEnabled());

        // Unticking re-enables the two boxes but does not restore the ticks they had.
        ignore->click();
        QVERIFY(!same->isChecked() && same->isEnabled());
        QVERIFY(!tray->isChecked() && tray->isEnabled());
    }

    void clickingUseBackgroundImageFollowsTheGroup()
    {
        PrefereceType in;
        in.useBackgroundImage = false;
        // The paper choice is loaded and returned even while its group is disabled.
        in.backgroundImage = 2;
        Preference dialog;
        dialog.setConfig(in);
        QGroupBox *paper = widget<QGroupBox>(dialog, "groupBoxPaper");
        QVERIFY(!paper->isEnabled());
        QVERIFY(widget<QRadioButton>(dialog, "radioButtonPaper2")->isChecked());

        QCheckBox *use = widget<QCheckBox>(dialog, "checkBoxUseBackgroundImage");
        use->click();
        QVERIFY(paper->isEnabled());
        use->click();
        QVERIFY(!paper->isEnabled());
        QCOMPARE(pressOk(dialog).backgroundImage, 2);
    }

    void unknownFontReturnsTheResolvedFamily_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing family") << QStringLiteral("No Such Family 7f3a");
    }

    void unknownFontReturnsTheResolvedFamily()
    {
        QFETCH(QString, fontName);
        PrefereceType in;
        in.fontName = fontName;
        Preference dialog;
        dialog.setConfig(in);
        const QString shown = widget<QFontComboBox>(dialog, "fontComboBox")->currentText();
        QVERIFY(!shown.isEmpty());
        // The combo box resolves an empty or unknown name to an installed family, and that
        // resolved name is what OK returns.
        QVERIFY(shown != in.fontName);
        QCOMPARE(pressOk(dialog).fontName, shown);
    }

    // Aliases such as "Serif" included: a listed family is shown and returned as it is,
    // not as the family it resolves to.
    void everyListedFamilyRoundTrips()
    {
        // A throwaway combo box supplies the list of families offered on this machine.
        const QStringList families = [] {
            QFontComboBox box;
            QStringList listed;
            for (int i = 0; i < box.count(); ++i)
                listed.append(box.itemText(i));
            return listed;
        }();
        QVERIFY(!families.isEmpty());
        for (const QString &familyName : families) {
            PrefereceType in;
            in.fontName = familyName;
            Preference dialog;
            dialog.setConfig(in);
            QCOMPARE(widget<QFontComboBox>(dialog, "fontComboBox")->currentText(), familyName);
            QCOMPARE(pressOk(dialog).fontName, familyName);
        }
    }

    // An empty name stands for the application's default family, which the
    // text views use when no font has been chosen.
    void emptyFontNameShowsTheDefaultFamily()
    {
        Preference dialog;
        dialog.setConfig(PrefereceType());
        const QFont shown = widget<QFontComboBox>(dialog, "fontComboBox")->currentFont();
        // Families are compared through QFontInfo, so the check is on the resolved fonts, not on
        // the name strings.
        QCOMPARE(QFontInfo(shown).family(), QFontInfo(QGuiApplication::font()).family());
    }

    void resetUnticksNineBoxesAndKeepsTheRest()
    {
        PrefereceType in;
        in.fontName = family(1);
        in.useSameFontSize = in.useSoftwareUpdate = in.dontUseTrayIcon = in.dontUseHighlight = true;
        in.dontScaleOnPrint = in.useBackgroundImage = in.dontUseTodaysWord = true;
        in.transparentBackground = true;
        in.backgroundImage = 3;
        in.todaysWordPosition = 2;
        Preference dialog;
        dialog.setConfig(in);
        // Ticking ignore disables two of the nine boxes, so Reset must also re-enable them.
        widget<QCheckBox>(dialog, "checkBoxIngorePrevSetting")->click();

        widget<QPushButton>(dialog, "pushButtonReset")->click();
        for (const char *name : nineBoxes) {
            QVERIFY2(!widget<QCheckBox>(dialog, name)->isChecked(), name);
            QVERIFY2(widget<QCheckBox>(dialog, name)->isEnabled(), name);
        }
        // Reset unticks the background-image and today's-word boxes, which disables the paper
        // group and enables the today's-word group.
        QVERIFY(!widget<QGroupBox>(dialog, "groupBoxPaper")->isEnabled());
        QVERIFY(widget<QGroupBox>(dialog, "groupBoxTodayWord")->isEnabled());

        const PrefereceType out = pressOk(dialog);
        QCOMPARE(out.fontName, in.fontName);
        // The radio choices and the font survive Reset.
        QCOMPARE(out.backgroundImage, 3);
        QCOMPARE(out.todaysWordPosition, 2);
    }

    void cancelEmitsNothing()
    {
        Preference dialog;
        dialog.setConfig(PrefereceType());
        QSignalSpy spy(&dialog, qOverload<PrefereceType>(&Preference::accepted));
        // A change made before Cancel must not be reported.
        widget<QCheckBox>(dialog, "checkBoxUseSameFontSize")->click();
        widget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void emitsAfterTheDialogIsClosed()
    {
        Preference dialog;
        dialog.setConfig(PrefereceType());
        dialog.show();
        bool visibleAtEmission = true;
        int resultAtEmission = -1;
        // The handler records the dialog's state at the moment of emission; the connection is tied
        // to this test object.
        connect(&dialog, qOverload<PrefereceType>(&Preference::accepted), this,
                [&](PrefereceType) {
                    visibleAtEmission = dialog.isVisible();
                    resultAtEmission = dialog.result();
                });
        pressOk(dialog);
        // The signal comes after the dialog has been hidden and its result set to Accepted.
        QVERIFY(!visibleAtEmission);
        QCOMPARE(resultAtEmission, int(QDialog::Accepted));
    }

    void languageChangeKeepsTheState()
    {
        PrefereceType in;
        in.dontUseTodaysWord = true;
        in.backgroundImage = 2;
        in.todaysWordPosition = 3;
        Preference dialog;
        dialog.setConfig(in);
        dialog.setWindowTitle(QStringLiteral("changed"));
        // Overwriting the texts makes retranslation observable, since without a translator the
        // English strings return.
        widget<QPushButton>(dialog, "pushButtonReset")->setText(QStringLiteral("changed"));

        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(widget<QPushButton>(dialog, "pushButtonReset")->text(), QStringLiteral("Reset"));
        // The today's-word group stays disabled, so the change event does not reload the widgets
        // from defaults.
        QVERIFY(!widget<QGroupBox>(dialog, "groupBoxTodayWord")->isEnabled());
        const PrefereceType out = pressOk(dialog);
        QVERIFY(out.dontUseTodaysWord);
        QCOMPARE(out.backgroundImage, 2);
        QCOMPARE(out.todaysWordPosition, 3);
    }

    // The Korean interface also covers the dialogs' standard buttons.
    void koreanStandardButtons()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("velmorin_ko_KR"), QStringLiteral(VELMORIN_RESOURCES_DIR)));
        QCoreApplication::installTranslator(&translator);
        Preference preference;
        SoftwareUpdateDialog update;
        // The translator is removed right after construction, so the check shows the texts are
        // fixed while the dialogs are built.
        QCoreApplication::removeTranslator(&translator);

        auto *buttons = widget<QDialogButtonBox>(preference, "buttonBox");
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
        // The update dialog's box offers Yes and No, which are checked here instead of OK and
        // Cancel.
        buttons = update.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->button(QDialogButtonBox::Yes)->text(), QStringLiteral("예(&Y)"));
        QCOMPARE(buttons->button(QDialogButtonBox::No)->text(), QStringLiteral("아니요(&N)"));
    }
};

QTEST_MAIN(TestPreference)
#include "tst_preference.moc"
