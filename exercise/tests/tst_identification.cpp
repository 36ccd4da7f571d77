// The pupil identification: matching the names typed, defining a pupil
// password (the class list written again at once) or asking the one he has.
#include "core/ClassListFile.h"
#include "core/ClassListLock.h"
#include "core/CryptModule.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "widgets/PswDlg.h"

#include <QTest>

using namespace exercise;

namespace {

const QList<Pupil> kPupils = {{"Martin", "Zoé", "-"},      {"Dupont", "Anna", "rose"}, {"Petit", "Paul", ""},
                              {"Petit", "Paul", "second"}, {"Leroy", "Max", " "},      {"Roux", "Lou", "x"}};

QString storedPassword(const QString& path, const QString& listPassword, int record)
{
    ClassListFile::Reader reader(ExerciseFixture::ReadFile(path));
    reader.ReadHeader();
    CryptModule::KeySnapshot keep;
    if (reader.IsPrivate() && (reader.ReadMarker() != ClassListFile::Reader::Ok || !reader.TryPassword(listPassword)))
        return "not readable";
    QList<TRecord> records;
    reader.ReadRecords(records);
    return records.value(record).StudentPsw ? records[record].Password() : "no record";
}

} // namespace

class TestIdentification : public QObject {
    Q_OBJECT
private slots:
    // The names are compared in upper case, blanks kept; the window shows
    // them as the list spells them.
    void matching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("found");
        QTest::newRow("as listed") << "Dupont"
                                   << "Anna" << true;
        QTest::newRow("other letter case") << "DUPONT"
                                           << "anna" << true;
        QTest::newRow("blank before") << " Dupont"
                                      << "Anna" << false;
        QTest::newRow("blank after") << "Dupont"
                                     << "Anna " << false;
        QTest::newRow("not in the class") << "Durand"
                                          << "Anna" << false;
    }
    void matching()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(bool, found);
        ExerciseFixture fx;
        fx.OpenList(kPupils);
        const bool ok = fx.Identify({Act::Identify(name, firstName), Act::TypePassword("ROSE")});
        QCOMPARE(ok, found);
        GetStudentDlg& dlg = GetStudentDlg::Instance();
        if (found) {
            QCOMPARE(fx.window().STStudentName->text(), QString("Anna Dupont"));
            QCOMPARE(fx.window().PrefixName, QString("DuAn"));
            QCOMPARE(QuimbalModule::state().LBStudents.at(fx.window().ID).record, 1);
            QVERIFY(dlg.EFNom->text().isEmpty() && dlg.EFPrenom->text().isEmpty());
            QVERIFY(fx.boxes.shown.isEmpty());
        } else {
            QCOMPARE(fx.boxes.Texts(), QStringList{"You are not a student of this class"});
            QCOMPARE(fx.boxes.shown[0].flags, 48);
            QCOMPARE(fx.boxes.shown[0].title, QString("Error"));
            // The typed names stay for the next showing.
            QCOMPARE(dlg.EFNom->text(), name);
            QVERIFY(fx.window().STStudentName->text().isEmpty());
        }
    }

    // Of two pupils with the same names, the first in first-name order (the
    // first in the list) is always the one identified.
    void duplicates()
    {
        ExerciseFixture fx;
        fx.OpenList(kPupils);
        QVERIFY(fx.Identify({Act::Identify("Petit", "Paul"), Act::DefinePassword("lilas")}));
        QCOMPARE(QuimbalModule::state().LBStudents.at(fx.window().ID).record, 2);
    }

    void emptyField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("focused");
        QTest::newRow("no name") << ""
                                 << "Anna"
                                 << "EFNom";
        QTest::newRow("no first name") << "Dupont"
                                       << ""
                                       << "EFPrenom";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "EFNom";
    }
    void emptyField()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(QString, focused);
        ExerciseFixture fx;
        fx.OpenList(kPupils);
        GetStudentDlg& dlg = GetStudentDlg::Instance();
        dlg.show();
        QVERIFY(!fx.Identify({Act::Identify(name, firstName)}));
        QCOMPARE(fx.boxes.Texts(), QStringList{"You must give your name and your firstname"});
        QCOMPARE(fx.boxes.shown[0].title, QString("Error"));
        QCOMPARE(dlg.focusWidget()->objectName(), focused);
    }

    // "-", "" and " " mean no password: the pupil defines one; any other
    // stored text, even one character, is asked for.
    void noPasswordMarkers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("defines");
        QTest::newRow("dash") << "Martin"
                              << "Zoé" << true;
        QTest::newRow("empty") << "Petit"
                               << "Paul" << true;
        QTest::newRow("blank") << "Leroy"
                               << "Max" << true;
        QTest::newRow("one character") << "Roux"
                                       << "Lou" << false;
    }
    void noPasswordMarkers()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(bool, defines);
        ExerciseFixture fx;
        fx.OpenList(kPupils);
        QVERIFY(fx.Identify(
            {Act::Identify(name, firstName), defines ? Act::DefinePassword("lilas") : Act::TypePassword("X")}));
        QCOMPARE(fx.dialogs.shown.last(), QString("PswDlg"));
        QCOMPARE(PswDlg::Instance().windowTitle(), QString(defines ? "New password" : "Password request"));
    }

    // A pupil of a public or a private list defines his password: his record
    // and the class list file hold it at once, the file enciphered under the
    // list password, not his.
    void definingAPassword_data() { ListPasswordRows(); }
    void definingAPassword()
    {
        QFETCH(QString, listPassword);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        const QString chosen = QString::fromUtf8("Tréfle€1");
        QVERIFY(fx.Identify({Act::Identify("Martin", QString::fromUtf8("Zoé")), Act::DefinePassword(chosen)}));
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID), chosen);
        QCOMPARE(storedPassword(path, listPassword, 0), chosen);
        QCOMPARE(ExerciseFixture::ReadFile(path).mid(4, 4), QByteArray::fromHex("00000064"));
        const QuimbalModule::State& m = QuimbalModule::state();
        QVERIFY(m.CryptageActif);
        QCOMPARE(m.FileCryptageActif, !listPassword.isEmpty());
        QCOMPARE(fx.window().STStudentName->text(), QString::fromUtf8("Zoé Martin"));
        QCOMPARE(fx.window().PrefixName, QString::fromUtf8("MaZo"));
        QCOMPARE(fx.window().STListName->text(), QString("List1"));
        // Held scrambled, never in clear.
        const TPsw& current = *CryptModule::state().CurrentPassWord;
        QVERIFY(current.Hidden);
        QVERIFY(!current.Str.contains("lilas"));
    }

    // A definition cancelled stores the empty text (still no password): the
    // file is written and the pupil identified.
    void cancelledDefinition()
    {
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        QVERIFY(fx.Identify({Act::Identify("Martin", QString::fromUtf8("Zoé")), Act::Cancel()}));
        QCOMPARE(storedPassword(path, QString(), 0), QString());
        QVERIFY(QuimbalModule::IsNoPassword(QuimbalModule::PupilPassword(fx.window().ID)));
    }

    // What a class list cannot store, and the texts that mean "no password",
    // are refused with a message and asked again.
    void refusedPasswords_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        const QString storable = "This password holds a character that a class list cannot store. Choose another one.";
        const QString reserved = "\"-\" and a single blank mean \"no password\". Choose another one.";
        QTest::newRow("snowman") << QString::fromUtf8("sn☃w") << storable;
        QTest::newRow("cyrillic") << QString::fromUtf8("жук") << storable;
        QTest::newRow("dash") << "-" << reserved;
        QTest::newRow("blank") << " " << reserved;
    }
    void refusedPasswords()
    {
        QFETCH(QString, refused);
        QFETCH(QString, message);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        QVERIFY(fx.Identify({Act::Identify("Martin", QString::fromUtf8("Zoé")), Act::DefinePassword(refused),
                             Act::DefinePassword("lilas")}));
        QCOMPARE(fx.boxes.Texts(), QStringList{message});
        QCOMPARE(fx.boxes.shown[0].title, QString("Error"));
        QCOMPARE(storedPassword(path, QString(), 0), QString("lilas"));
    }

    // A rewrite that fails (here the list's folder is gone) is told to the
    // pupil in his words, not the teacher's: his password was not saved, his
    // series goes on and he chooses it next time. He is identified.
    void definitionNotWritten_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << 0
                                 << "Your password could not be saved in the class list: tell your teacher. Go on "
                                    "with your series; you will choose your password next time.";
        QTest::newRow("French") << 1
                                << QString::fromUtf8("Ton mot de passe n'a pas pu être enregistré dans la liste "
                                                     "d'élèves : préviens ton enseignant. Continue ta série ; tu "
                                                     "choisiras ton mot de passe la prochaine fois.");
        QTest::newRow("German") << 2
                                << QString::fromUtf8("Dein Passwort konnte nicht in der Schülerliste gespeichert "
                                                     "werden: sag es deiner Lehrkraft. Mach mit deiner Serie "
                                                     "weiter; du wählst dein Passwort beim nächsten Mal.");
    }
    void definitionNotWritten()
    {
        QFETCH(int, langage);
        QFETCH(QString, told);
        ExerciseFixture fx(langage);
        const QString path = fx.OpenList(kPupils);
        const QByteArray before = ExerciseFixture::ReadFile(path);
        PupilList::state().CurrentFileAbsolutePath = fx.home.Documents() + "/Gone/List1.orv";
        QVERIFY(fx.Identify({Act::Identify("Martin", QString::fromUtf8("Zoé")), Act::DefinePassword("lilas")}));
        QCOMPARE(fx.boxes.Texts(), QStringList{told});
        QCOMPARE(fx.boxes.shown[0].title, QuimbalModule::state().StrError);
        QCOMPARE(ExerciseFixture::ReadFile(path), before);
        QCOMPARE(fx.window().STStudentName->text(), QString::fromUtf8("Zoé Martin"));
    }

    // While another program holds the class list's lock past the wait, the
    // pupil is told his password was not saved, that his series goes on and
    // that he chooses it next time; the file stays as it was, he is
    // identified, and next time he does choose it.
    void definitionWhileTheListIsBusy_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << 0
                                 << "Another program is writing the class list: your password was not saved. Go on "
                                    "with your series; you will choose your password next time.";
        QTest::newRow("French") << 1
                                << QString::fromUtf8("Un autre programme écrit la liste d'élèves : ton mot de passe "
                                                     "n'a pas été enregistré. Continue ta série ; tu choisiras ton "
                                                     "mot de passe la prochaine fois.");
        QTest::newRow("German") << 2
                                << QString::fromUtf8("Ein anderes Programm schreibt gerade die Schülerliste: dein "
                                                     "Passwort wurde nicht gespeichert. Mach mit deiner Serie "
                                                     "weiter; du wählst dein Passwort beim nächsten Mal.");
    }
    void definitionWhileTheListIsBusy()
    {
        QFETCH(int, langage);
        QFETCH(QString, told);
        ExerciseFixture fx(langage);
        const QString path = fx.OpenList(kPupils);
        const QByteArray before = ExerciseFixture::ReadFile(path);
        {
            const ClassListLock other(path, 0);
            QCOMPARE(other.Taken(), ClassListLock::Status::Held);
            QVERIFY(fx.Identify({Act::Identify("Martin", QString::fromUtf8("Zoé")), Act::DefinePassword("lilas")}));
            QCOMPARE(fx.boxes.Texts(), QStringList{told});
            QCOMPARE(ExerciseFixture::ReadFile(path), before);
            QCOMPARE(fx.window().STStudentName->text(), QString::fromUtf8("Zoé Martin"));
        }
        QVERIFY(fx.Identify({Act::Identify("Martin", QString::fromUtf8("Zoé")), Act::DefinePassword("tulipe")}));
        QCOMPARE(fx.boxes.Texts(), QStringList{told});
        QCOMPARE(storedPassword(path, QString(), 0), QString("tulipe"));
    }

    // A pupil who has a password types it, letter case aside, as often as he
    // likes; the accepted password is not left in clear.
    void askingThePassword()
    {
        ExerciseFixture fx;
        fx.OpenList(kPupils, "alpha");
        // One showing of the password dialog, three passwords typed in it.
        const ModalDialogs::Script::Action tries = [](QDialog& d) {
            for (const char* typed : {"tulipe", "x", "RoSe"})
                Act::TypePassword(typed)(d);
        };
        QVERIFY(fx.Identify({Act::Identify("Dupont", "Anna"), tries}));
        QCOMPARE(fx.boxes.Texts(), QStringList({"Invalid password !", "Invalid password !"}));
        QVERIFY(CryptModule::state().CurrentPassWord->Hidden);
        QVERIFY(PswDlg::Instance().ThePsw.isEmpty());
        // The list password is left as it was.
        TPsw list = *CryptModule::state().ListFilePassWord;
        list.ShowPsw();
        QCOMPARE(list.Text(), QString("alpha"));
    }

    // Every unsuccessful end leaves IsOk false, also after a pupil was
    // identified before, and the window keeps that pupil's name and prefix.
    void failuresLeaveIsOkFalse_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("not in the class") << "unknown";
        QTest::newRow("password prompt cancelled") << "prompt";
    }
    void failuresLeaveIsOkFalse()
    {
        QFETCH(QString, how);
        ExerciseFixture fx;
        fx.OpenList(kPupils);
        QVERIFY(fx.Identify({Act::Identify("Roux", "Lou"), Act::TypePassword("x")}));
        QList<ModalDialogs::Script::Action> actions;
        if (how == "cancel")
            actions << Act::Cancel();
        if (how == "unknown")
            actions << Act::Identify("Durand", "Anna");
        if (how == "prompt")
            actions << Act::Identify("Dupont", "Anna") << Act::Cancel();
        QVERIFY(!fx.Identify(actions));
        QCOMPARE(fx.window().STStudentName->text(), QString("Lou Roux"));
        QCOMPARE(fx.window().PrefixName, QString("RoLo"));
        GetStudentDlg& dlg = GetStudentDlg::Instance();
        QCOMPARE(dlg.EFNom->text().isEmpty(), how != "unknown");
    }

    void listWithoutPupils()
    {
        ExerciseFixture fx;
        PupilList::ReadBinData(MakeList(fx.ListFolder() + "/Empty.orv", {}));
        QVERIFY(!fx.Identify({Act::Identify("Dupont", "Anna")}));
        QCOMPARE(fx.boxes.Texts(), QStringList{"You are not a student of this class"});
    }
};

QTEST_MAIN(TestIdentification)
#include "tst_identification.moc"
