// The start-up: its order as the teacher sees it (the system's language
// first, then the stored one), the state it leaves, the splash window and the
// main window it shows; the help document and the file error texts.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFolders.h"
#include "classlist/MW.h"
#include "classlist/MainMenuBar.h"
#include "classlist/PreferencesFile.h"
#include "classlist/PrefsDlg.h"
#include "classlist/Startup.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/AutoLangModule.h"
#include "core/CryptModule.h"
#include "core/HelpFiles.h"
#include "core/PreferenceReader.h"
#include "core/SabirBasic.h"
#include "services/SplashScreen.h"
#include "testsupport/OpenedUrls.h"
#include "testsupport/PreferenceChecks.h"
#include "widgets/FileErrorBox.h"
#include "widgets/ShowHelp.h"

#include <QAction>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace classlist;

namespace {

// A stored preferences file, as a teacher who chose a language left it.
void storePreferences(int langage, bool automatic)
{
    // The values keep fixed entries around the two that vary: the language number second and the
    // automatic flag, 1 or 0, fourth.
    const QStringList lines = PreferenceLines(1, 0, {"FormattedNames", "1", "PrintSize", "7"},
                                              {"7", QString::number(langage), "18", automatic ? "1" : "0"});
    // The file goes into the preferences folder in the byte form PreferenceReader reads, so the
    // start-up that follows picks it up.
    WriteFile(PreferencesFolder() + "/MacPrefsOrvantelline.txt", PreferenceReader::Bytes(lines));
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The default locale is shared by the whole process, so tests that set French or German
        // put it back to US English before ResetAll.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ResetAll();
    }

    // A French system, English stored with the automatic choice off: the
    // texts are French first, then English; the splash, the list defaults
    // and the default name come out in English.
    void storedLanguageWinsOverTheSystems()
    {
        ClassListFixture fx;
        QLocale::setDefault(QLocale(QLocale::French));
        storePreferences(0, false);
        QStringList seen;
        MW& w = MW::Instance();
        // The hook is replaced by one that records the current Warning text before each language
        // switch and then does the real switch. seen thus lists the languages applied during
        // start-up.
        App::state().SetWindowLangage = [&] {
            seen << SabirBasic::state().Warning;
            w.SetWindowLangage();
        };
        ShellStartup::OpenEvent(Startup::Program());
        // First comes the system's French, last the stored English; checking only these two allows
        // other switches in between.
        QCOMPARE(seen.first(), QString("Attention"));
        QCOMPARE(seen.last(), QString("Warning"));
        // The stored flag 0 is kept.
        QVERIFY(!AutoLangModule::state().Automatic);
        QCOMPARE(SplashScreen::Instance().STSplash->text(),
                 QString("Wellcome in\nOrvantelline  Version 1.0.0 (Build 1) !"));
        QVERIFY(SplashScreen::Instance().isVisible());
        QCOMPARE(AListModule::state().School, QString("Riverside School"));
        QCOMPARE(ListDocument::state().CurrentFileName, QString("Untitled"));
        QCOMPARE(MainMenuBar::Find("MenuNewList")->text(), QString("New List"));
    }

    void automaticChoiceTakesTheSystemsLanguage()
    {
        ClassListFixture fx;
        QLocale::setDefault(QLocale(QLocale::German));
        storePreferences(1, true);
        ShellStartup::OpenEvent(Startup::Program());
        // The stored French (1) loses to the system's German (2) because the stored automatic flag
        // is on.
        QCOMPARE(SabirBasic::state().Langage, 2);
        QCOMPARE(SplashScreen::Instance().STInfos->text(), QString("Klicken Sie im Fenster zu starten ..."));
    }

    void stateAfterStartUp()
    {
        ClassListFixture fx;
        ShellStartup::OpenEvent(Startup::Program());
        MW& w = MW::Instance();
        // The main window stays hidden while the splash window is up.
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Orvantelline  Version 1.0.0 (Build 1)"));
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(ListDocument::state().CurrentFileAbsolutePath.isEmpty());
        // Both passwords start empty and not hidden.
        for (const TPsw* held : {CryptModule::state().CurrentPassWord.get(), CryptModule::state().MergePassWord.get()})
            QVERIFY(held->Str.isEmpty() && !held->Hidden);
        QCOMPARE(AListModule::state().ProgrammeName, QString("Quimbalestradon"));
        // Compared with the module's own result, so the test does not depend on the day it runs.
        QCOMPARE(AListModule::state().Year, AListModule::GetScolarYear());
        QVERIFY(MainMenuBar::Find("MenuTools")->isVisible());
        QVERIFY(!MainMenuBar::Find("MenuAddItem")->isVisible());
        QCOMPARE(PrefsDlg::Instance().height(), 214);
        QVERIFY(!SabirBasic::state().PaperScaling);
        // 135.0 makes this a floating-point division; 135 / 500 in integers would give 0.
        QCOMPARE(App::state().Scale, 135.0 / 500);
        // The splash window going away shows the main window.
        SplashScreen::Instance().CacheSplashScreen();
        QVERIFY(w.isVisible());
        QVERIFY(!SplashScreen::Instance().isVisible());
        Snapshot(&w, "MW-start-en");
    }

    void helpDocumentFound_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("document");
        QTest::newRow("English") << 0 << "MacHelpTeacherBook.pdf";
        QTest::newRow("French") << 1 << "MacHelpLivreDuMaitre.pdf";
        QTest::newRow("German") << 2 << "MacHelpLehrerBuch.pdf";
    }
    void helpDocumentFound()
    {
        QFETCH(int, langage);
        QFETCH(QString, document);
        ClassListFixture fx(langage);
        const QString executable = fx.home.Documents() + "/app/bin/Orvantelline";
        // DocumentPath goes from app/bin to app/share/koravendel/Orvantelline/help and adds the
        // language's HelpFileName.
        const QString path = HelpFiles::DocumentPath(executable, SabirBasic::state().HelpFileName);
        QCOMPARE(path, fx.home.Documents() + "/app/share/koravendel/Orvantelline/help/" + document);
        // A few bytes are enough for the file to exist where ShowHelp looks.
        WriteFile(path, "%PDF-1.4");
        HelpFiles::ShowHelp(executable);
        // A present document is handed over once, as a file URL, with no box shown.
        QCOMPARE(fx.urls.urls, QList<QUrl>({QUrl::fromLocalFile(path)}));
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void helpDocumentMissingFallsBackToTheWeb()
    {
        ClassListFixture fx;
        // Nothing is written, so the English document is missing: one box with flags 0 and no
        // title, then the web copy is opened.
        HelpFiles::ShowHelp(fx.home.Documents() + "/app/bin/Orvantelline");
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text,
                 QString("Unable to find file MacHelpTeacherBook.pdf.\nTry to locate the file on the web."));
        QCOMPARE(fx.boxes.shown[0].flags, 0);
        QCOMPARE(fx.boxes.shown[0].title, QString());
        QCOMPARE(fx.urls.urls.size(), 1);
        // The web address comes from URLHelpFileName, and its path ends with the same file name.
        QCOMPARE(fx.urls.urls[0].toString(), SabirBasic::state().URLHelpFileName);
        QVERIFY(fx.urls.urls[0].toString().endsWith("/Contents/Quimbalestradon/MacHelpTeacherBook.pdf"));
    }

    // A desktop that opens nothing (no PDF viewer, no browser): a document
    // that is there is not said to be missing, and the web copy that does
    // not open either is told too.
    void helpWithNothingToOpenIt_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("en, document there")
            << 0 << true
            << "The help document %1 is there, but no program could open it: a PDF viewer is needed to read "
               "it.\nTry to locate the file on the web."
            << "The help document could not be opened on the web either: no web browser opened %2.";
        QTest::newRow("fr, document there")
            << 1 << true
            << QString::fromUtf8("Le document d'aide %1 est présent, mais aucun programme n'a pu l'ouvrir : il faut "
                                 "un lecteur de PDF pour le lire.\nEssai pour localiser le fichier sur le web.")
            << QString::fromUtf8("Le document d'aide n'a pas pu être ouvert sur le web non plus : aucun navigateur "
                                 "n'a ouvert %2.");
        QTest::newRow("de, document there")
            << 2 << true
            << QString::fromUtf8("Das Hilfedokument %1 ist vorhanden, aber kein Programm konnte es öffnen: Zum Lesen "
                                 "wird ein PDF-Betrachter benötigt.\nVersuch, um die Datei auf dem Web.")
            << QString::fromUtf8("Das Hilfedokument konnte auch im Web nicht geöffnet werden: Kein Webbrowser hat %2 "
                                 "geöffnet.");
        QTest::newRow("en, document missing")
            << 0 << false << "Unable to find file MacHelpTeacherBook.pdf.\nTry to locate the file on the web."
            << "The help document could not be opened on the web either: no web browser opened %2.";
    }
    void helpWithNothingToOpenIt()
    {
        QFETCH(int, langage);
        QFETCH(bool, present);
        QFETCH(QString, first);
        QFETCH(QString, second);
        ClassListFixture fx(langage);
        const QString executable = fx.home.Documents() + "/app/bin/Orvantelline";
        const QString document = HelpFiles::DocumentPath(executable, SabirBasic::state().HelpFileName);
        if (present)
            QVERIFY(!WriteFile(document, "%PDF-1.4").isEmpty());
        // From here each attempt to open fails and logs a warning that matches refused.
        fx.urls.Refuse();
        const QRegularExpression refused("No such method OpenedUrls::refused");
        // One warning is expected per attempt: a present document is tried and then the web copy,
        // while a missing one goes straight to the web copy. ignoreMessage fails the test if an
        // expected warning never comes.
        if (present)
            QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtWarningMsg, refused);
        HelpFiles::ShowHelp(executable);
        const QString web = SabirBasic::state().URLHelpFileName;
        QCOMPARE(fx.boxes.shown.size(), 2);
        // The expected texts keep %1 and %2 as markers, filled here with the document's path and
        // the web address.
        QCOMPARE(fx.boxes.shown[0].text, QString(first).replace("%1", document));
        QCOMPARE(fx.boxes.shown[1].text, QString(second).replace("%2", web));
        for (const auto& box : fx.boxes.shown) {
            QCOMPARE(box.flags, 0);
            QCOMPARE(box.title, QString());
        }
        // Neither attempt is recorded as opened.
        QVERIFY(fx.urls.urls.isEmpty());
    }

    // A desktop whose opener starts for any document: with no program named
    // for PDF documents, the help document is not handed over but told.
    void helpWithNoPdfViewerKnown()
    {
        ClassListFixture fx;
        const QString executable = fx.home.Documents() + "/app/bin/Orvantelline";
        const QString document = HelpFiles::DocumentPath(executable, SabirBasic::state().HelpFileName);
        QVERIFY(!WriteFile(document, "%PDF-1.4").isEmpty());
        // The query says yes to every type but PDF, so the viewer lookup fails and the browser
        // lookup succeeds. The document is therefore told in a box, and the web copy is opened.
        HelpFiles::SetProgramQuery([](const QString& type) { return type != "application/pdf"; });
        HelpFiles::ShowHelp(executable);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text,
                 QString("The help document %1 is there, but no program could open it: a PDF viewer is needed to "
                         "read it.\nTry to locate the file on the web.")
                     .arg(document));
        QCOMPARE(fx.urls.urls, QList<QUrl>{QUrl(SabirBasic::state().URLHelpFileName)});
    }

    // With no browser known either (the desktop's opener would start and then
    // fail unseen), the web copy is not handed over but told too.
    void helpWithNoBrowserKnown()
    {
        ClassListFixture fx;
        const QString executable = fx.home.Documents() + "/app/bin/Orvantelline";
        const QString document = HelpFiles::DocumentPath(executable, SabirBasic::state().HelpFileName);
        QVERIFY(!WriteFile(document, "%PDF-1.4").isEmpty());
        QStringList asked;
        // Records each type asked about and answers no each time, showing the order: PDF first,
        // then the handler for the web address's scheme.
        HelpFiles::SetProgramQuery([&asked](const QString& type) {
            asked << type;
            return false;
        });
        HelpFiles::ShowHelp(executable);
        const QString web = SabirBasic::state().URLHelpFileName;
        // The second type is built from the address, so an https address gives
        // x-scheme-handler/https whatever scheme URLHelpFileName uses.
        QCOMPARE(asked, QStringList({"application/pdf", "x-scheme-handler/" + QUrl(web).scheme()}));
        // Two boxes appear: the PDF text first, then StrWebNotOpened filled with the address.
        QCOMPARE(fx.boxes.shown.size(), 2);
        QCOMPARE(fx.boxes.shown[1].text, SabirBasic::state().StrWebNotOpened.arg(web));
        QVERIFY(fx.urls.urls.isEmpty());
    }

    // What the desktop's xdg-mime answers for PDF documents, with stand-ins
    // of it first on the search path.
    void pdfViewerAskedOfTheDesktop_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("known");
        QTest::newRow("a viewer named") << "echo org.gnome.Evince.desktop" << true;
        QTest::newRow("nothing named") << "exit 0" << false;
        QTest::newRow("a failure") << "exit 4" << false;
        // A null script writes no file, so no xdg-mime is on the path and the answer is true. A
        // program that names nothing, or that fails, gives false.
        QTest::newRow("no xdg-mime") << QString() << true;
    }
    void pdfViewerAskedOfTheDesktop()
    {
        QFETCH(QString, script);
        QFETCH(bool, known);
        QTemporaryDir bin;
        // isNull rather than isEmpty marks the row that has no program.
        if (!script.isNull()) {
            const QString path = bin.filePath("xdg-mime");
            QVERIFY(!WriteFile(path, "#!/bin/sh\n" + script.toUtf8() + "\n").isEmpty());
            // Owner execute permission lets the script be run when found on PATH.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        // The guard restores PATH when the function returns, even after a failed check, so later
        // tests find their programs.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        // Only the stand-in's folder: no real xdg-mime is found.
        qputenv("PATH", bin.path().toLocal8Bit());
        QCOMPARE(HelpFiles::AskDesktopForProgram("application/pdf"), known);
    }

    void helpPictureShowsTheHelp()
    {
        ClassListFixture fx;
        MW& w = MW::Instance();
        QCOMPARE(w.CanvasHelp->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(w.CanvasHelp, Qt::LeftButton);
        // Whether a box or an opened address follows depends on whether a help document is found,
        // which this test does not arrange; the click must lead to at least one.
        QCOMPARE(fx.boxes.shown.size() + fx.urls.urls.size() > 0, true);
    }

    void fileErrorTextsByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("100") << 100 << "prefs.txt: Destination does not exist";
        QTest::newRow("101") << 101 << "prefs.txt: File not found";
        // Only 102 adds the folder passed in. -5000 gives the same words but ends after "folder ".
        QTest::newRow("102 names the folder")
            << 102 << "prefs.txt: Access denied. Adjust your access right in folder /home/t/.config/Koravendel";
        QTest::newRow("103") << 103 << "prefs.txt: Out of memory";
        QTest::newRow("104") << 104 << "prefs.txt: File in use";
        QTest::newRow("105") << 105 << "prefs.txt: Invalid name";
        QTest::newRow("110") << 110 << "prefs.txt: Not written: its temporary file vanished or was replaced meanwhile";
        QTest::newRow("111") << 111 << "prefs.txt: Not written: another entry took its place";
        QTest::newRow("-5000 alone") << -5000 << "prefs.txt: Access denied. Adjust your access right in folder ";
        QTest::newRow("42: two blanks before the code") << 42 << "prefs.txt: Unknown error I/O  (42).";
    }
    void fileErrorTextsByCode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        ClassListFixture fx;
        // The file name, code and folder produce one box, and each row checks the first box shown.
        FileErrorBox::AfficheFileError("prefs.txt", code, "/home/t/.config/Koravendel");
        QCOMPARE(fx.boxes.shown[0].text, text);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        // Unlike the help boxes, file errors carry the "Warning !" title and the caution flag.
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionOk);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
