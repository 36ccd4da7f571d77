// The language index, the automatic language and the shared texts.
#include "core/AutoLangModule.h"
#include "core/CryptModule.h"
#include "core/MyFiles.h"
#include "core/SabirBasic.h"
#include "core/TextTable.h"
#include "testsupport/TestProgram.h"
#include "testsupport/TestSupport.h"
#include "widgets/LanguagePopup.h"
#include "widgets/PswDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

// Each slot runs after init, so every case starts from cleared shared state and an English default
// locale; the TestProgram made in most slots records the program's own language routine in
// program.calls and carries the program's text overrides in program.variant.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Clears the texts and routines a previous slot left, so a slot never sees another's
        // language.
        ResetAll();
        // Holds the locale to English so anything reading the automatic language resolves to index
        // 0; automaticLanguage changes it per row, and this line puts it back before the next
        // slot.
        QLocale::setDefault(QLocale(QLocale::English));
    }

    // An empty string after ApplyLangage means that language never set the text, so each index 0
    // to 2 is checked against every listed SabirBasic and CryptModule field.
    void everySharedTextExistsInThreeLanguages()
    {
        TestProgram program;
        for (int lang = 0; lang < 3; ++lang) {
            ApplyLangage(lang);
            const SabirBasic::State& s = SabirBasic::state();
            for (const QString* text : {&s.AboutDlgTitle,
                                        &s.STVersionText,
                                        &s.STLocalIPText,
                                        &s.STUpdateText,
                                        &s.STCopyrightText,
                                        &s.AboutEmailToText,
                                        &s.ToolsTitle,
                                        &s.PrefsDlgTitle,
                                        &s.GBScalingCaption,
                                        &s.STAskLenghtText,
                                        &s.MMUnits,
                                        &s.InchesUnits,
                                        &s.InMMUnits,
                                        &s.InInchesUnits,
                                        &s.STOrientationText,
                                        &s.CBOrientationPortrait,
                                        &s.CBOrientationLandscape,
                                        &s.STLangageText,
                                        &s.AutomaticLangage,
                                        &s.EnglishLangage,
                                        &s.FrenchLangage,
                                        &s.GermanLangage,
                                        &s.UnableToOpenFile,
                                        &s.LookFileOnTheWeb,
                                        &s.StrNoPdfViewer,
                                        &s.StrWebNotOpened,
                                        &s.StrDestDoesNotExistError,
                                        &s.StrFileNotFound,
                                        &s.StrAccessDenied,
                                        &s.StrAccessDeniedFile,
                                        &s.StrNotEnoughMemory,
                                        &s.StrFileInUse,
                                        &s.StrInvalidName,
                                        &s.StrTemporaryGone,
                                        &s.StrNameTaken,
                                        &s.StrRightsNotGiven,
                                        &s.StrTooManyToName,
                                        &s.UnKnownError,
                                        &s.Warning,
                                        &s.ReadFileError,
                                        &s.StrListDamaged,
                                        &s.WriteFileError,
                                        &s.LastWarningBeforeLiving,
                                        &s.StrOk,
                                        &s.StrCancel,
                                        &s.StrWelcome,
                                        &s.StrToStart,
                                        &s.AboutStr,
                                        &s.HelpDocument})
                QVERIFY2(!text->isEmpty(), qPrintable(QString("language %1").arg(lang)));
            const CryptModule::State& c = CryptModule::state();
            for (const QString* text :
                 {&c.StrGoodPsw, &c.StrInvPsw, &c.StrCheckedPsw, &c.StrNoPswMatch, &c.StrWarningForPublic,
                  &c.StrPswTitle, &c.StrPswRequest, &c.StrBadPswLastChance, &c.StrBadPsw})
                QVERIFY(!text->isEmpty());
            // The program's eight, the About item and the update module's MenuCheckUpdate.
            QCOMPARE(s.MenuCaptions.size(), 10);
            // Shows that a module's own caption keys sit in the same map as the program's.
            QVERIFY(s.MenuCaptions.contains("MenuCheckUpdate"));
        }
    }

    // The help name is rebuilt from its base each time: the base is "MacHelp" (see
    // unknownIndexChangesNoText), so applying French twice must still give "MacHelp" +
    // "LivreDuMaitre.pdf", not a second suffix.
    void helpNamesNeverAccumulate()
    {
        TestProgram program;
        ApplyLangage(1);
        ApplyLangage(1);
        QCOMPARE(SabirBasic::state().HelpFileName, QString("MacHelpLivreDuMaitre.pdf"));
        ApplyLangage(0);
        const SabirBasic::State& s = SabirBasic::state();
        QCOMPARE(s.HelpFileName, QString("MacHelpTeacherBook.pdf"));
        // The web copy's URL ends with the same file name, so it must change along with
        // HelpFileName.
        QCOMPARE(s.URLHelpFileName,
                 QString("http://www.koravendel.example/Contents/Quimbalestradon/MacHelpTeacherBook.pdf"));
        QCOMPARE(s.KoravSiteURL, QString("http://www.koravendel.example/index.html"));
        QVERIFY(s.KoravSiteMail.startsWith("mailto:"));
        QCOMPARE(s.Warning, QString("Warning"));
    }

    // s is taken once and read after three ApplyLangage calls, so the state is rewritten in place
    // and references to it stay current.
    void languageSpecificWording()
    {
        TestProgram program;
        ApplyLangage(2);
        const SabirBasic::State& s = SabirBasic::state();
        // Only the German About text has a blank line before the date; 119 and 122 pin that
        // English and French have none.
        QVERIFY(s.AboutStr.contains("in der Hilfe.\n\nDatum der Änderung: 30. Januar 2012"));
        // The exact spacing of each language's I/O error text is compared, so any whitespace
        // change to it fails here and at 120.
        QCOMPARE(s.UnKnownError, QString("Unknown error I / O"));
        QCOMPARE(s.MenuCaptions.value("AideHelp"), QString("HilfePendraquolix..."));
        ApplyLangage(0);
        QVERIFY(!s.AboutStr.contains("\n\n"));
        QCOMPARE(s.UnKnownError, QString("Unknown error I/O "));
        ApplyLangage(1);
        QVERIFY(!s.AboutStr.contains("\n\n"));
        QCOMPARE(s.MenuCaptions.value("AideApropos"), QString("À propos de Pendraquolix..."));
        QCOMPARE(CryptModule::state().StrBadPsw, QString("Le mot de passe est incorrect. Un autre essai ?"));
    }

    // Index 5 is outside 0..2: no text is written, the help name stays at its base, and the number
    // fields keep their starting values 1, 7, 20 and 20.
    void unknownIndexChangesNoText()
    {
        TestProgram program;
        ApplyLangage(5);
        const SabirBasic::State& s = SabirBasic::state();
        QVERIFY(s.Warning.isEmpty() && s.StrOk.isEmpty() && s.MenuCaptions.isEmpty());
        QCOMPARE(s.HelpFileName, QString("MacHelp"));
        QCOMPARE(s.OKPressed, 1);
        QCOMPARE(s.NoPressed, 7);
        QCOMPARE(s.PBHeight, 20);
        QCOMPARE(s.ProgBarHeight, 20);

        // With German applied first, Langages::Count must leave every German text in place, in
        // both SabirBasic and CryptModule.
        ApplyLangage(2);
        ApplyLangage(Langages::Count);
        QCOMPARE(s.Warning, QString("Warnung"));
        QCOMPARE(CryptModule::state().StrPswTitle, QString("Neues Passwort"));
    }

    // Module routines registered for Update and Recents run before the program's own routine, in
    // the order Update, Recents, Program, and ApplyLangage also fills the PswDlg texts.
    void moduleRoutinesRunInTheProgramsOrder()
    {
        TestProgram program;
        SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Update, [&] { program.calls << "Update"; });
        SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Recents, [&] { program.calls << "Recents"; });
        ApplyLangage(0);
        QCOMPARE(program.calls, QStringList({"Update", "Recents", "Program"}));
        QCOMPARE(PswDlg::Instance().StrEnterPsw, QString("Enter your password"));
        // The lambdas capture the local program by reference, so they are unregistered before it
        // is destroyed.
        SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Update, {});
        SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Recents, {});
    }

    // Each override names a field as "Module.Field", a language index and a text; only the named
    // field in that language changes, and StrBadPswLastChance keeps the stock German.
    void programsRewordSingleTexts()
    {
        TestProgram program;
        const TextOverride overrides[] = {{"CryptModule.StrBadPsw", 2, "Das Passwort ist falsch. Ein anderer Versuch?"},
                                          {"PswDlg.STPswConfirm", 2, "Bestätigen ihr Passwort"}};
        program.variant.overrides = overrides;
        ApplyLangage(2);
        QCOMPARE(CryptModule::state().StrBadPsw, QString("Das Passwort ist falsch. Ein anderer Versuch?"));
        // An override also reaches a widget field, here the text of PswDlg's STPswConfirm label.
        QCOMPARE(PswDlg::Instance().STPswConfirm->text(), QString("Bestätigen ihr Passwort"));
        QCOMPARE(CryptModule::state().StrBadPswLastChance,
                 QString("Das Passwort ist falsch. Eine letzte Chance, um zu versuchen?"));
    }

    // Any system language other than English, French or German falls back to index 0, as the
    // Italian row checks.
    void automaticLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<int>("index");
        QTest::newRow("english") << QLocale::English << 0;
        QTest::newRow("french") << QLocale::French << 1;
        QTest::newRow("german") << QLocale::German << 2;
        QTest::newRow("other falls back to english") << QLocale::Italian << 0;
    }
    void automaticLanguage()
    {
        QFETCH(QLocale::Language, system);
        QFETCH(int, index);
        // The default QLocale is the system language that AutoLangModule reads.
        QLocale::setDefault(QLocale(system));
        // kAutoLangage gives the same index as decimal text, for example "1" for French.
        QCOMPARE(AutoLangModule::kAutoLangage(), QString::number(index));
        QCOMPARE(AutoLangModule::GetAutomaticLangage(), index);
        QVERIFY(AutoLangModule::state().Automatic);
        QCOMPARE(AutoLangModule::state().AutoLangage, index);
    }

    // The popup holds Automatic plus the three languages; the item is 0 when Automatic is set,
    // otherwise the language index plus one.
    void languagePopup()
    {
        TestProgram program;
        QComboBox popup;
        int changes = 0;
        // Counts currentIndexChanged so the last check can prove that filling the popup never
        // emits it, even when the first item is added.
        connect(&popup, &QComboBox::currentIndexChanged, this, [&] { ++changes; });

        ApplyLangage(2);
        // Automatic is set by hand to choose which rule SetPrefsLangage follows.
        AutoLangModule::state().Automatic = true;
        AutoLangModule::SetPrefsLangage(popup);
        QCOMPARE(popup.currentIndex(), 0);

        ApplyLangage(0);
        AutoLangModule::state().Automatic = false;
        AutoLangModule::SetPrefsLangage(popup);
        // A second call must refill rather than append, so the count stays 4, not 8.
        AutoLangModule::SetPrefsLangage(popup);
        QCOMPARE(popup.count(), 4);
        // English is index 0 with Automatic off, so item 1 is selected.
        QCOMPARE(popup.currentIndex(), 1);

        ApplyLangage(1);
        AutoLangModule::SetPrefsLangage(popup);
        // Refilling relabels every item in the current language, here French.
        QCOMPARE(popup.itemText(0), QString("Automatique"));
        QCOMPARE(popup.itemText(3), QString("Allemand"));
        QCOMPARE(popup.currentIndex(), 2);
        QCOMPARE(changes, 0);
    }

    // Row -1 applies no language, so the filters fall back to the names MyBinFiles and
    // MyTextFiles; the patterns *.orv and *.csv never change.
    void fileDialogFiltersNameTheTypeInTheLanguage_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("classLists");
        QTest::addColumn<QString>("csv");
        QTest::newRow("no language yet") << -1 << "MyBinFiles (*.orv)"
                                         << "MyTextFiles (*.csv)";
        QTest::newRow("English") << 0 << "Class lists (*.orv)"
                                 << "CSV text files (*.csv)";
        QTest::newRow("French") << 1 << "Listes de classe (*.orv)"
                                << "Fichiers texte CSV (*.csv)";
        QTest::newRow("German") << 2 << "Klassenlisten (*.orv)"
                                << "CSV-Textdateien (*.csv)";
    }
    void fileDialogFiltersNameTheTypeInTheLanguage()
    {
        QFETCH(int, langage);
        QFETCH(QString, classLists);
        QFETCH(QString, csv);
        TestProgram program;
        if (langage >= 0)
            ApplyLangage(langage);
        // Runs after ApplyLangage so the file types read the current language's names.
        MyFiles::_Initialize(MyFiles::Set::ClassListProgram);
        QCOMPARE(MyFiles::Bin().Filter(), classLists);
        QCOMPARE(MyFiles::CSV().Filter(), csv);
    }
};

// QTEST_MAIN creates the application object that the combo box and dialog widgets need before any
// slot runs.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
