// Making a list private or public, and changing its password.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/ListPrivacy.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/ResultsFile.h"
#include "testsupport/PswAnswers.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"
#include "widgets/PswDlg.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace classlist;

namespace {

// True when the list saved now opens with password.
bool savedUnder(const QString& password)
{
    // Reads the list's records currently held in memory, so the check reflects the password in
    // force now rather than any file on disk.
    QList<TRecord> records = AListModule::state().MyRecord;
    ClassListFile::Reader reader(ClassListFile::Write(records, true));
    // The header and then the marker are read before TryPassword, which is the order the reader
    // needs to reach the password check.
    reader.ReadHeader();
    reader.ReadMarker();
    return reader.TryPassword(password);
}

// A results file of folder, enciphered under password (plain without one).
void makeResults(const QString& folder, const QString& name, const QString& password)
{
    ResultsFile::Series series;
    // Every results file gets the same identity and difficulty lines, so only the password and the
    // file name differ between files.
    series.identity = ResultsFile::IdentityLine("Léa", "Martin", QDateTime(QDate(2009, 5, 7), QTime(14, 5)));
    series.difficulty = ResultsFile::DifficultyLine("Difficulty", "1");
    CryptModule::KeySnapshot keep;
    // With an empty password the keys are left alone and Write gets false, which produces a plain
    // file.
    if (!password.isEmpty())
        CryptModule::KeyCiphers(password);
    // QVERIFY in a void helper returns from the helper only; the failure is still recorded against
    // the running test.
    QVERIFY(!WriteFile(folder + "/" + name, ResultsFile::Write(series, !password.isEmpty())).isEmpty());
}

} // namespace

class TestListPrivacy : public QObject {
    Q_OBJECT
private slots:
    void newListBecomesPrivateAndPublicAgain()
    {
        ClassListFixture fx;
        // Each queued action answers the next dialog; Define("tulipe") sets a new password.
        fx.dialogs.actions = {PswAnswers::Define("tulipe")};
        // On a public list with no password, the first call opens the password dialog titled "New
        // password".
        ListDocument::DoPublicPrivate();
        QCOMPARE(PswDlg::Instance().windowTitle(), QString("New password"));
        QVERIFY(AListModule::state().CryptageActif);
        QCOMPARE(HeldPassword(), QString("tulipe"));
        QVERIFY(App::state().SomeThingHasChanged);
        // Checks that the password really protects the data that would be saved, not just the
        // flag.
        QVERIFY(savedUnder("tulipe"));

        // Cleared so the second call's own change can be seen.
        App::state().SomeThingHasChanged = false;
        // The list is now private and fileWasCrypted is false, so it turns public without any
        // message box and empties the password.
        ListDocument::DoPublicPrivate();
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(!AListModule::state().CryptageActif);
        QVERIFY(CryptModule::state().CurrentPassWord->Str.isEmpty());
        QVERIFY(App::state().SomeThingHasChanged);
    }

    void cancelledPasswordLeavesThePublicListChanged()
    {
        ClassListFixture fx;
        // Cancelling the new-password dialog leaves the list public and without a password, yet it
        // is still marked changed.
        fx.dialogs.actions = {PswAnswers::Cancel()};
        ListDocument::DoPublicPrivate();
        QVERIFY(!AListModule::state().CryptageActif);
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(CryptModule::state().CurrentPassWord->Str.isEmpty());
    }

    void listFromAPrivateFileAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("madePublic");
        // The answer constants are stored as int in the data column.
        QTest::newRow("no") << int(MessageBoxes::NoPressed) << false;
        QTest::newRow("yes") << int(MessageBoxes::YesPressed) << true;
    }
    void listFromAPrivateFileAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, madePublic);
        ClassListFixture fx;
        fx.dialogs.actions = {PswAnswers::Define("tulipe")};
        ListDocument::DoNewPassWord();
        App::state().SomeThingHasChanged = false;
        // Marks the list as loaded from an enciphered file, which makes the next DoPublicPrivate
        // ask before going public.
        ListDocument::state().fileWasCrypted = true;
        fx.boxes.answers = {answer};
        ListDocument::DoPublicPrivate();
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("The file is crypted, do you want really make the files public ?"));
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionYesNo);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning!"));
        // Answering No leaves the list private, unchanged and still under "tulipe". Answering Yes
        // makes it public, clears the password and marks a change.
        QCOMPARE(AListModule::state().CryptageActif, !madePublic);
        QCOMPARE(App::state().SomeThingHasChanged, madePublic);
        QCOMPARE(HeldPassword(), QString(madePublic ? "" : "tulipe"));
        // Neither answer resets fileWasCrypted.
        QVERIFY(ListDocument::state().fileWasCrypted);
    }

    void changePassword()
    {
        ClassListFixture fx;
        fx.dialogs.actions = {PswAnswers::Define("old")};
        ListDocument::DoNewPassWord();
        App::state().SomeThingHasChanged = false;

        fx.dialogs.actions = {[](QDialog& d) {
            auto& dlg = static_cast<PswDlg&>(d);
            // A wrong old password is typed and confirmed before the dialog is cancelled.
            dlg.EFPswOld->setText("wrong");
            dlg.PBPswOkOld->click();
            PswAnswers::Cancel()(d);
        }};
        ListDocument::DoChangePsw();
        QCOMPARE(PswDlg::Instance().windowTitle(), QString("Password change"));
        // The single box is the refusal of the wrong old password. The held password, the changed
        // flag and the saved data all stay on "old".
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(HeldPassword(), QString("old"));
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("old"));

        fx.dialogs.actions = {[](QDialog& d) {
            auto& dlg = static_cast<PswDlg&>(d);
            // "OLD" is accepted for "old", so the old-password check ignores letter case.
            dlg.EFPswOld->setText("OLD");
            dlg.PBPswOkOld->click();
            PswAnswers::Define("new")(d);
        }};
        ListDocument::DoChangePsw();
        QCOMPARE(HeldPassword(), QString("new"));
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("new"));
        // After the change the old password no longer opens the saved list.
        QVERIFY(!savedUnder("old"));
    }

    // Results files of the class enciphered under the list password are shown
    // by the statistics program only under it: before the password changes
    // or the list is made public the teacher is told how many, Cancel the
    // default, which changes nothing. Files under another password, plain
    // ones and other files do not count.
    void resultsUnderThePasswordAreToldFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("results");
        QTest::addColumn<bool>("goOn");
        // Two rows per command have 3 matching results and differ in the answer. The third row has
        // none, so no caution should appear at all.
        for (const QString command : {"change password", "make public"}) {
            QTest::newRow(qPrintable(command + ", cancelled")) << command << 3 << false;
            QTest::newRow(qPrintable(command + ", gone on")) << command << 3 << true;
            QTest::newRow(qPrintable(command + ", no results under it")) << command << 0 << true;
        }
    }
    void resultsUnderThePasswordAreToldFirst()
    {
        QFETCH(QString, command);
        QFETCH(int, results);
        QFETCH(bool, goOn);
        ClassListFixture fx;
        const QString folder = fx.home.Documents() + "/CM1";
        QVERIFY(QDir().mkpath(folder));
        const QString path = MakeList(folder + "/CM1.orv", {{"Martin", "Léa"}}, "tulipe");
        for (int i = 0; i < results; ++i)
            makeResults(folder, QString("MaLe(0%1-05-09 14h5mn0s).sec").arg(i + 1), "tulipe");
        // These three files must not be counted: one under another password, one plain, and one
        // whose name is not a results file. The expected message therefore still says 3.
        makeResults(folder, "MaLe(08-05-09 14h5mn0s).sec", "rose");
        makeResults(folder, "MaLe(09-05-09 14h5mn0s).sec", QString());
        makeResults(folder, "MaLe-notes.txt", "tulipe");
        // Type answers the password prompt raised while the enciphered list is read.
        fx.dialogs.actions = {PswAnswers::Type("tulipe")};
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));
        ListDocument::state().fileWasCrypted = false;

        // Only the "gone on" row with results queues Yes. In the cancelled row nothing is queued
        // and the caution ends on its default, Cancel.
        if (goOn && results > 0)
            fx.boxes.answers = {MessageBoxes::YesPressed};
        fx.dialogs.actions = {[](QDialog& d) {
            auto& dlg = static_cast<PswDlg&>(d);
            dlg.EFPswOld->setText("tulipe");
            dlg.PBPswOkOld->click();
            PswAnswers::Define("lilas")(d);
        }};
        if (command == "change password")
            ListDocument::DoChangePsw();
        else
            ListDocument::DoPublicPrivate();

        // The caution is shown exactly once when matching results exist and never when none do.
        QCOMPARE(fx.boxes.dialogs.size(), results > 0 ? 1 : 0);
        if (results > 0) {
            const MessageBoxes::DialogContent& box = fx.boxes.dialogs[0];
            QCOMPARE(box.message, QString("The folder of this class list holds 3 results files enciphered "
                                          "under the list password: after the change, the statistics "
                                          "program will pass them over until this password is typed for "
                                          "them. Write the password down first."));
            QCOMPARE(box.explanation, QString("Change the list's password or privacy all the same?"));
            QCOMPARE(box.action, QString("Change"));
            QCOMPARE(box.cancel, QString("Cancel"));
            QVERIFY(box.cancelIsDefault);
        }
        // For example, "make public, gone on" expects a change, CryptageActif false and an empty
        // password. "change password, cancelled" expects no change and "tulipe" still held.
        const bool changed = goOn;
        QCOMPARE(App::state().SomeThingHasChanged, changed);
        QCOMPARE(AListModule::state().CryptageActif, !(changed && command == "make public"));
        QCOMPARE(HeldPassword(), QString(!changed ? "tulipe" : command == "make public" ? "" : "lilas"));
    }

    // The caution counts one file or several, in each language.
    void resultsCautionCountsInTheThreeLanguages_data()
    {
        // 0, 1 and 2 select English, French and German in ClassListFixture, as the row names show.
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("results");
        QTest::addColumn<QString>("message");
        QTest::newRow("English, one") << 0 << 1
                                      << "The folder of this class list holds 1 results file enciphered "
                                         "under the list password: after the change, the statistics "
                                         "program will pass it over until this password is typed for it. "
                                         "Write the password down first.";
        QTest::newRow("English, two") << 0 << 2
                                      << "The folder of this class list holds 2 results files enciphered "
                                         "under the list password: after the change, the statistics "
                                         "program will pass them over until this password is typed for "
                                         "them. Write the password down first.";
        QTest::newRow("French, one") << 1 << 1
                                      << "Le dossier de cette liste contient 1 fichier de résultats "
                                         "chiffré avec le mot de passe de la liste : après le changement, "
                                         "le programme de statistiques le laissera de côté tant que vous "
                                         "n'aurez pas tapé ce mot de passe pour l'afficher. Notez d'abord "
                                         "ce mot de passe.";
        QTest::newRow("French, two") << 1 << 2
                                      << "Le dossier de cette liste contient 2 fichiers de résultats "
                                         "chiffrés avec le mot de passe de la liste : après le "
                                         "changement, le programme de statistiques les laissera de côté "
                                         "tant que vous n'aurez pas tapé ce mot de passe pour les "
                                         "afficher. Notez d'abord ce mot de passe.";
        QTest::newRow("German, one") << 2 << 1
                                      << "Der Ordner dieser Liste enthält 1 Ergebnisdatei, die mit dem "
                                         "Passwort der Liste verschlüsselt ist: Nach der Änderung "
                                         "übergeht das Statistikprogramm sie, bis Sie dieses Passwort für "
                                         "sie eingeben. Notieren Sie das Passwort vorher.";
        QTest::newRow("German, two") << 2 << 2
                                      << "Der Ordner dieser Liste enthält 2 Ergebnisdateien, die mit dem "
                                         "Passwort der Liste verschlüsselt sind: Nach der Änderung "
                                         "übergeht das Statistikprogramm sie, bis Sie dieses Passwort für "
                                         "sie eingeben. Notieren Sie das Passwort vorher.";
    }
    void resultsCautionCountsInTheThreeLanguages()
    {
        QFETCH(int, langage);
        QFETCH(int, results);
        QFETCH(QString, message);
        ClassListFixture fx(langage);
        const QString folder = fx.home.Documents() + "/CM1";
        QVERIFY(QDir().mkpath(folder));
        const QString path = MakeList(folder + "/CM1.orv", {{"Martin", "Léa"}}, "tulipe");
        for (int i = 0; i < results; ++i)
            makeResults(folder, QString("MaLe(0%1-05-09 14h5mn0s).sec").arg(i + 1), "tulipe");
        fx.dialogs.actions = {PswAnswers::Type("tulipe")};
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));

        ListDocument::DoChangePsw();
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(fx.boxes.dialogs[0].message, message);
        QCOMPARE(HeldPassword(), QString("tulipe"));
    }

    // A public list that still holds a list password (its private box was
    // unticked in the properties) becomes private under that password.
    void publicListHoldingAPasswordGoesPrivateUnderIt()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Léa");
        // The password is set directly while CryptageActif stays false, giving a public list that
        // still holds a list password.
        CryptModule::state().CurrentPassWord->SetText("tulipe");
        CryptModule::state().CurrentPassWord->HidePsw();
        ListDocument::DoPublicPrivate();
        // No password dialog is shown: the password already held is reused when the list goes
        // private.
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(AListModule::state().CryptageActif);
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(savedUnder("tulipe"));
    }
};

QTEST_MAIN(TestListPrivacy)
#include "tst_listprivacy.moc"
