// The update module's language routine: its texts and the captions it gives
// other windows, in three languages, and nothing for any other index.
#include "services/SetLangageSparkle.h"
#include "services/SparkleModule.h"
#include "services/UpdateDlg.h"
#include "services/WEventLog.h"
#include "testsupport/LibraryFixture.h"

#include <QTest>

// Each language index is checked against the full set of module texts and window captions; a
// further test checks that an index beyond the three languages leaves texts and windows as they
// were.
class TestUpdateTexts : public QObject {
    Q_OBJECT
private slots:
    // One row per language index, 0 to 2. Each row gives eight module texts and seven captions.
    // The captions come in this order: the menu caption, the update dialog's title, its Ok, Yes,
    // No and Abort buttons, and the event log's title.
    void texts_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("English")
            << 0
            << QStringList{"Failed to initialize Sparkle",
                           "You are not connected to a network.\nYou cannot check for update...",
                           "If the web link you seem blocked, during the audit of updates, click the menu Pendraquolix",
                           "Warging ! The version numbers",
                           " are not well formatted",
                           " or ",
                           "Please wait, searching for updates on the web...",
                           "Check for updates at start"}
            << QStringList{"Check for update", "Checking update", "Ok", "Yes", "No", "Abort", "Events Log"};
        QTest::newRow("French")
            << 1
            << QStringList{"Echec à l'initialisation de Sparkle",
                           "Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour...",
                           "Si la liaison web vous parait bloquée, durant la vérification des mises à jour, cliquez "
                           "sur le menu Pendraquolix",
                           "Attention ! Les numéros de version",
                           " ne sont pas correctement formatés",
                           " ou ",
                           "Patientez SVP, recherche des mises à jour sur le web...",
                           "Vérifier les mises à jour au démarrage"}
            << QStringList{
                   "Vérifier les mises à jour", "Vérification des mises à jour", "Ok", "Oui", "Non", "Abandonner",
                   "Registre des événements"};
        QTest::newRow("German")
            << 2
            << QStringList{"Fehler bei der Initialisierung von Sparkle",
                           "Sie sind nicht mit einem Netzwerk verbunden sind.\n"
                           "Sie können nicht nach Updates suchen...",
                           "Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, klicken Sie auf das "
                           "Menü Pendraquolix",
                           "Achtung! Die Versionsnummern",
                           " nicht korrekt formatiert",
                           " oder ",
                           "Bitte warten, Suche nach Updates im Internet...",
                           "Nach Updates beim Start"}
            << QStringList{"Nach Updates suchen",   "Update-Prüfung aus", "Ok", "Ja", "Nein", "Aufgeben",
                           "Bericht der Ereignisse"};
    }
    // Every text and caption follows a switch from another language,
    // including those of the windows nothing shows.
    void texts()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, captions);
        // The fixture starts in another language, so every text has to change for the test to
        // pass. For example, row 2 (German) starts from language (2 + 1) % 3 = 0 (English), and
        // row 0 starts from French.
        LibraryFixture fx((langage + 1) % 3);
        ApplyLangage(langage);
        const SparkleModule::State& s = SparkleModule::state();
        // The order here must match the rows' text lists. The third expected text, about a blocked
        // web link, is compared with StrWarningForUpdate.
        QCOMPARE(QStringList({s.StrSparkleInitError, s.StrNotWebConnected, s.StrWarningForUpdate, s.StrVersionNumbers,
                              s.StrBadFormat, s.StrOr, s.StrWebPatient, s.CBUpdAtStartCaption}),
                 texts);
        const UpdateDlg& d = UpdateDlg::Instance();
        // The menu caption is read from the SabirBasic state under the key "MenuCheckUpdate". The
        // other captions are read from the two windows themselves.
        QCOMPARE(
            QStringList({SabirBasic::state().MenuCaptions.value("MenuCheckUpdate"), d.windowTitle(), d.PBOk->text(),
                         d.PBYes->text(), d.PBNo->text(), d.PBAbort->text(), WEventLog::Instance().windowTitle()}),
            captions);
        // The switch gives both windows their captions without showing either of them.
        QVERIFY(!d.isVisible() && !WEventLog::Instance().isVisible());
    }

    void otherIndexChangesNothingAndMakesNoWindow()
    {
        LibraryFixture fx(1);
        // The fixture's French " ou " is taken before ResetAll. The last compare then shows the
        // empty text afterwards comes from the reset, not from a fixture that set nothing.
        const QString before = SparkleModule::state().StrOr;
        ResetAll();
        // Langage is set directly and SetLangageSparkle is called, so the routine itself meets
        // index 3.
        SabirBasic::state().Langage = 3;
        SparkleModule::SetLangageSparkle();
        // The text is still empty after the reset, so index 3 filled in nothing.
        QVERIFY(SparkleModule::state().StrOr.isEmpty());
        QVERIFY(!UpdateDlg::Existing());
        QVERIFY(!WEventLog::Existing());
        QCOMPARE(before, QString(" ou "));
    }

    void otherIndexKeepsTheLastTexts()
    {
        // The fixture starts in German. Index 5 must keep both the module text and the dialog's
        // button caption in German.
        LibraryFixture fx(2);
        ApplyLangage(5);
        QCOMPARE(SparkleModule::state().StrOr, QString(" oder "));
        QCOMPARE(UpdateDlg::Instance().PBAbort->text(), QString("Aufgeben"));
    }
};

QTEST_MAIN(TestUpdateTexts)
#include "tst_updatetexts.moc"
