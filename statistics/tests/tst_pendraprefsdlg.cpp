// The statistics program's preferences dialog as start-up arranges it: what
// the teacher sees in each language, a language applied as it is picked, the
// hidden reference length and unit coming back through OK, Return and Escape,
// and every showing and activation filled anew from the properties.
#include "core/AutoLangModule.h"
#include "core/SabirBasic.h"
#include "services/SetLangageSparkle.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/PrefsDlg.h"
#include "statistics/tests/StatisticsFixture.h"
#include "widgets/ContainerNumEdit.h"

#include <QLocale>
#include <QTest>

using namespace statistics;

namespace {

// The dialog as start-up leaves it, its texts in the fixture's language with
// the update texts, which the program's start-up registers.
PrefsDlg& arranged()
{
    // Registration comes before SetLangage, the order start-up follows, so that the language
    // routine also sets the update texts when it runs.
    SparkleModule::Register();
    SabirBasic::SetLangage();
    PrefsDlg& d = PrefsDlg::Instance();
    // Arrange takes the scaling setting from the shared state, so the dialog is laid out as
    // start-up would leave it.
    d.Arrange(SabirBasic::state().PaperScaling);
    return d;
}

// Fills the dialog as the Preferences command does and shows it modally;
// act acts in it.
void showModal(StatisticsFixture& fx, double longueur, qint32 unit, const std::function<void(PrefsDlg&)>& act)
{
    PrefsDlg& d = PrefsDlg::Instance();
    // Ok is cleared first, so a later true can only come from a button pressed during this
    // showing.
    d.Ok = false;
    d.Longueur = longueur;
    d.Unit = unit;
    d.Orientation = 1;
    // The action is queued before ShowModal because ShowModal does not return until the dialog
    // closes; every caller's action therefore ends by clicking OK or Cancel.
    fx.dialogs.actions << [act](QDialog& dialog) { act(static_cast<PrefsDlg&>(dialog)); };
    d.ShowModal();
}

// Item texts in popup order, row 0 first, so that tests can compare the whole list at once.
QStringList popupRows(const QComboBox* popup)
{
    QStringList rows;
    for (int k = 0; k < popup->count(); ++k)
        rows << popup->itemText(k);
    return rows;
}

// The edit field's raw text, as formatted for display, not parsed back to a number.
QString lengthField(const PrefsDlg& d) { return d.NEditA->EF->text(); }

} // namespace

class TestPrefsDlg : public QObject {
    Q_OBJECT
private slots:
    // Both resets run after every test: one test makes German the default locale, and the dialog
    // and module state are shared singletons that would otherwise carry over into the next test.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        ResetAll();
    }

    void whatTheTeacherSees_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("rows");
        // The language index is 0 English, 1 French, 2 German; the popup shows these one row
        // lower, after the automatic row.
        QTest::newRow("en") << 0
                            << QStringList{"Preferences", "Langage choice", "Ok", "Cancel",
                                           "Check for updates at start"}
                            << QStringList{"Automatic", "English", "French", "German"};
        QTest::newRow("fr") << 1
                            << QStringList{"Préférences", "Choix du langage", "Ok", "Annuler",
                                           "Vérifier les mises à jour au démarrage"}
                            << QStringList{"Automatique", "Anglais", "Français", "Allemand"};
        QTest::newRow("de") << 2
                            << QStringList{"Einstellungen", "Auswahl der Sprache", "Ok", "Abbrechen",
                                           "Nach Updates beim Start"}
                            << QStringList{"Auto", "Englisch", "Französisch", "Deutsch"};
    }
    void whatTheTeacherSees()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, rows);
        StatisticsFixture fx(langage);
        // Automatic is turned off so that the popup selects the explicit language row (langage +
        // 1, checked below) instead of row 0.
        AutoLangModule::state().Automatic = false;
        PrefsDlg& d = arranged();
        d.Longueur = 135;
        d.Orientation = 1;
        d.CBUpdAtStart->setChecked(true);
        d.show();
        // Init runs after show, so the visible controls are filled from the properties just set.
        d.Init();
        QCOMPARE(d.size(), QSize(539, 195));
        QCOMPARE(d.PBOk->geometry(), QRect(132, 155, 80, 20));
        QCOMPARE(d.PBCancel->geometry(), QRect(308, 155, 80, 20));
        // OK is the only default button and neither button is auto-default, so Return can only
        // mean OK.
        QVERIFY(d.PBOk->isDefault() && !d.PBOk->autoDefault() && !d.PBCancel->autoDefault());
        QCOMPARE(d.CBUpdAtStart->geometry(), QRect(35, 14, 306, 20));
        QCOMPARE(d.STLangage->geometry(), QRect(121, 44, 133, 20));
        QCOMPARE(d.PPLangage->geometry(), QRect(128, 68, 120, 20));
        QCOMPARE(d.ImageWell1->geometry(), QRect(376, 14, 128, 128));
        QVERIFY(!d.ImageWell1->pixmap().isNull());
        for (QWidget* shown : std::initializer_list<QWidget*>{d.CBUpdAtStart, d.STLangage, d.PPLangage, d.ImageWell1,
                                                              d.PBOk, d.PBCancel})
            QVERIFY(shown->isVisible());
        // The scaling group, length field and orientation controls stay hidden in this
        // arrangement.
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{d.GBScaling, d.NEditA, d.STOrientation, d.CBPortrait, d.CBLandscape})
            QVERIFY(hidden->isHidden());
        QCOMPARE(QStringList({d.windowTitle(), d.STLangage->text(), d.PBOk->text(), d.PBCancel->text(),
                              d.CBUpdAtStart->text()}),
                 texts);
        QCOMPARE(popupRows(d.PPLangage), rows);
        // For example, French (1) selects row 2, "Français".
        QCOMPARE(d.PPLangage->currentIndex(), langage + 1);
        // Every text fits its control.
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{d.PBOk, d.PBCancel})
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        // The sizeHint check catches a translation that is wider than its control, in any of the
        // three languages.
        for (QWidget* control : std::initializer_list<QWidget*>{d.CBUpdAtStart, d.STLangage, d.PPLangage})
            QVERIFY2(control->sizeHint().width() <= control->width(), qPrintable(control->objectName()));
        // The data tag (en, fr or de) keeps one snapshot per language.
        Snapshot(&d, QStringLiteral("StatisticsPrefsDlg-%1").arg(QTest::currentDataTag()));
    }

    // A row picked changes the language of the program and the dialog at
    // once, while it is open; the automatic row takes the system's.
    void languagePickedAppliesAtOnce_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QStringList>("texts");
        // Explicit rows map to language row − 1 (row 2 gives French, 1). Row 0 takes the system
        // locale, which the test sets to German, so it gives 2.
        QTest::newRow("French") << 2 << 1 << false
                                << QStringList{"Préférences", "Choix du langage",
                                               "Annuler",     "Vérifier les mises à jour au démarrage",
                                               "Français",    "Sélectionnez une liste d'élèves"};
        QTest::newRow("German") << 3 << 2 << false
                                << QStringList{"Einstellungen", "Auswahl der Sprache",
                                               "Abbrechen",     "Nach Updates beim Start",
                                               "Deutsch",       "Wählen Sie eine Liste von Schülern"};
        QTest::newRow("automatic, a German system")
            << 0 << 2 << true << QStringList{"Einstellungen", "Auswahl der Sprache",
                                             "Abbrechen",     "Nach Updates beim Start",
                                             "Auto",          "Wählen Sie eine Liste von Schülern"};
    }
    void languagePickedAppliesAtOnce()
    {
        QFETCH(int, row);
        QFETCH(int, langage);
        QFETCH(bool, automatic);
        QFETCH(QStringList, texts);
        StatisticsFixture fx;
        arranged();
        // The locale is set after arranged(), so only the automatic pick sees it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Automatic starts opposite to the expected value, so the final comparison proves the pick
        // itself set it.
        AutoLangModule::state().Automatic = !automatic;
        QStringList whileOpen;
        showModal(fx, 135, 0, [&](PrefsDlg& d) {
            d.PPLangage->setCurrentIndex(row);
            // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so
            // the signal is sent by hand.
            emit d.PPLangage->activated(row);
            // Texts are read while the dialog is still open, including the main window's button,
            // to show the language takes effect before OK.
            whileOpen = QStringList{
                d.windowTitle(),        d.STLangage->text(),        d.PBCancel->text(),
                d.CBUpdAtStart->text(), d.PPLangage->currentText(), MW::Instance().PBSelectList->text()};
            d.PBOk->click();
        });
        QCOMPARE(whileOpen, texts);
        QCOMPARE(SabirBasic::state().Langage, langage);
        QCOMPARE(AutoLangModule::state().Automatic, automatic);
    }

    // The length goes out in the unit shown and comes back in millimetres;
    // OK with the field as it was filled gives it back as it came, outside
    // the field's limits or not.
    void lengthUntouchedComesBack_data()
    {
        QTest::addColumn<double>("longueur");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("unitLabel");
        // Millimetres show one decimal. Inches show two, for example 135 / 25.4 = 5.3149… shown as
        // "5.31", and 300 / 25.4 = 11.811… shown as "11.81".
        QTest::newRow("135 mm") << 135.0 << 0 << "135.0"
                                << "(in mm)";
        QTest::newRow("20 mm, below the limits") << 20.0 << 0 << "20.0"
                                                 << "(in mm)";
        QTest::newRow("300 mm, above them") << 300.0 << 0 << "300.0"
                                            << "(in mm)";
        QTest::newRow("135 mm in inches") << 135.0 << 1 << "5.31"
                                          << "(in inches)";
        QTest::newRow("300 mm in inches") << 300.0 << 1 << "11.81"
                                          << "(in inches)";
        // 2.07 × 25.4 = 52.578, not 52.6, so reading the field back would change the length; the
        // exact comparison below proves it is kept as given.
        QTest::newRow("52.6 mm in inches, not a whole number of inches") << 52.6 << 1 << "2.07"
                                                                         << "(in inches)";
    }
    void lengthUntouchedComesBack()
    {
        QFETCH(double, longueur);
        QFETCH(int, unit);
        QFETCH(QString, shown);
        QFETCH(QString, unitLabel);
        StatisticsFixture fx;
        arranged();
        QString field;
        QString label;
        bool inches = false;
        showModal(fx, longueur, unit, [&](PrefsDlg& d) {
            field = lengthField(d);
            label = d.NEditA->CTUnit->text();
            // Inches count only when RBInch is checked and RBmm is not, which catches both radios
            // being set at once.
            inches = d.RBInch->isChecked() && !d.RBmm->isChecked();
            d.PBOk->click();
        });
        const PrefsDlg& d = PrefsDlg::Instance();
        QCOMPARE(field, shown);
        QCOMPARE(label, unitLabel);
        QCOMPARE(inches, unit == 1);
        QVERIFY(d.Ok);
        QCOMPARE(d.Unit, unit);
        // Exactly as given: no conversion there and back.
        QVERIFY2(d.Longueur == longueur, qPrintable(QString::number(d.Longueur, 'g', 17)));
    }

    // A unit that is neither millimetres nor inches (a damaged preferences
    // file) leaves the radio buttons and the unit label as they were, and OK
    // keeps the length, whatever the field holds.
    void unknownUnitKeepsTheLength_data()
    {
        QTest::addColumn<int>("previousUnit");
        QTest::newRow("after millimetres") << 0;
        QTest::newRow("after inches") << 1;
    }
    void unknownUnitKeepsTheLength()
    {
        QFETCH(int, previousUnit);
        StatisticsFixture fx;
        arranged();
        // A first showing, cancelled, leaves the radio buttons at the previous unit, which the
        // unknown unit must not disturb.
        showModal(fx, 135, previousUnit, [](PrefsDlg& d) { d.PBCancel->click(); });
        bool mm = false;
        bool inches = false;
        QString label;
        showModal(fx, 135, 7, [&](PrefsDlg& d) {
            mm = d.RBmm->isChecked();
            inches = d.RBInch->isChecked();
            label = d.NEditA->CTUnit->text();
            // The field is changed to 80, yet OK must still return 135 because the unit is
            // unknown.
            d.NEditA->EF->setText("80");
            d.PBOk->click();
        });
        QCOMPARE(mm, previousUnit == 0);
        QCOMPARE(inches, previousUnit == 1);
        QCOMPARE(label, QString("(en pouces)"));
        QVERIFY(PrefsDlg::Instance().Ok);
        QCOMPARE(PrefsDlg::Instance().Longueur, 135.0);
        // The unknown unit itself returns unchanged.
        QCOMPARE(PrefsDlg::Instance().Unit, 7);
    }

    void returnIsOkEscapeIsCancel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void returnIsOkEscapeIsCancel()
    {
        QFETCH(int, key);
        QFETCH(bool, ok);
        StatisticsFixture fx;
        PrefsDlg& d = arranged();
        // Ok starts opposite to the expected value, so the assertion shows the key set it.
        d.Ok = !ok;
        d.show();
        // The key goes to the language popup, a child control, so it must travel up to the
        // dialog's default-button and Escape handling.
        QTest::keyClick(d.PPLangage, Qt::Key(key));
        // Either key closes the dialog; only Ok tells the two outcomes apart.
        QVERIFY(d.isHidden());
        QCOMPARE(d.Ok, ok);
    }

    // Each showing, and each activation while open, shows the properties
    // again: the caller's new values, an unconfirmed edit dropped.
    void everyShowingShowsTheProperties()
    {
        StatisticsFixture fx;
        arranged();
        // The first showing confirms with the update box checked, giving the later showing
        // something to replace.
        showModal(fx, 135, 0, [](PrefsDlg& d) {
            d.CBUpdAtStart->setChecked(true);
            d.PBOk->click();
        });
        PrefsDlg& d = PrefsDlg::Instance();
        // These changes are made while the dialog is closed; the next showing must reflect them,
        // not the earlier confirmed state.
        d.CBUpdAtStart->setChecked(false);
        AutoLangModule::state().Automatic = false;
        SabirBasic::state().Langage = 2;
        QStringList shown;
        QString afterActivation;
        // 80 mm in inches is 80 / 25.4 = 3.149…, which is shown as "3.15".
        showModal(fx, 80, 1, [&](PrefsDlg& d) {
            shown = QStringList{lengthField(d), d.RBInch->isChecked() ? "inches" : "mm",
                                d.CBUpdAtStart->isChecked() ? "update" : "no update", d.PPLangage->currentText()};
            // An edit that is not confirmed; the activation that follows must replace it.
            d.NEditA->EF->setText("4");
            // A WindowActivate event sent directly stands for the user returning to the open
            // dialog.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&d, &activate);
            afterActivation = lengthField(d);
            d.PBCancel->click();
        });
        QCOMPARE(shown, QStringList({"3.15", "inches", "no update", "German"}));
        QCOMPARE(afterActivation, QString("3.15"));
        // Cancel leaves Ok false and Longueur at the 80 passed in, not a value read from the
        // field.
        QVERIFY(!d.Ok);
        QCOMPARE(d.Longueur, 80.0);
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestPrefsDlg)
#include "tst_pendraprefsdlg.moc"
