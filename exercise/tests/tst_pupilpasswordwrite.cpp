// A pupil's new password is stored in the class list file as the file is
// when he chooses it, so that what the class-list program wrote since the
// list was opened is kept; a file that no longer allows it is left alone and
// the pupil told why, once the lock is let go; a kill during the write leaves
// the old file whole and its leftovers are removed by the next write.
#include "core/ClassListChanges.h"
#include "core/ClassListFile.h"
#include "core/ClassListLock.h"
#include "core/CryptModule.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "exercise/GetStudentDlg.h"
#include "exercise/MW.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "testsupport/AccessLists.h"
#include "testsupport/AfterRename.h"
#include "testsupport/CursorWhileWaiting.h"
#include "testsupport/FullDisk.h"
#include "testsupport/KillDuringWrite.h"
#include "testsupport/LockLookingBoxes.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/RealBox.h"
#include "testsupport/Sleeps.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WhileRead.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace exercise;

namespace {

const QList<Pupil> kPupils = {{"Martin", "Zoé", "-"}, {"Dupont", "Anna", "rose"}, {"Petit", "Paul", ""}};

// The list opened here, then Néo Roux added to its file as the class-list
// program adds a pupil meanwhile. The file's path.
QString openThenAddRoux(ExerciseFixture& fx, const QString& listPassword)
{
    const QString path = fx.OpenList(kPupils, listPassword);
    QList<Pupil> edited = kPupils;
    edited.append({"Roux", "Néo", "-"});
    return MakeList(path, edited, listPassword);
}

QStringList tableRows()
{
    QStringList rows;
    for (const QuimbalModule::PupilRow& row : QuimbalModule::state().LBStudents)
        rows << row.firstName + " " + row.name;
    return rows;
}

} // namespace

class TestPupilPasswordWrite : public QObject {
    Q_OBJECT
private slots:
    // The teacher adds a pupil and saves while the list is open here; a
    // pupil then chooses his password: the file keeps the new pupil and holds
    // the password, and the new pupil can identify himself at once.
    void pupilAddedMeanwhileIsKept_data() { ListPasswordRows(); }
    void pupilAddedMeanwhileIsKept()
    {
        QFETCH(QString, listPassword);
        ExerciseFixture fx;
        const QString path = openThenAddRoux(fx, listPassword);

        QVERIFY(fx.Identify({Act::Identify("martin", "ZOÉ"), Act::DefinePassword("lilas")}));
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(
            PupilsOnDisk(path, listPassword),
            (QList<ClassListChanges::Pupil>{
                {"Martin", "Zoé", "lilas"}, {"Dupont", "Anna", "rose"}, {"Petit", "Paul", ""}, {"Roux", "Néo", "-"}}));
        QCOMPARE(tableRows(), QStringList({"Anna Dupont", "Néo Roux", "Paul Petit", "Zoé Martin"}));
        QCOMPARE(fx.window().ID, 3);
        QCOMPARE(fx.window().STStudentName->text(), QString("Zoé Martin"));
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID), QString("lilas"));
        QCOMPARE(ReadFile(path).mid(0, 4), Hex(listPassword.isEmpty() ? "00000000" : "00000001"));

        QVERIFY(fx.Identify({Act::Identify("Roux", "Néo"), Act::DefinePassword("chêne")}));
        QCOMPARE(fx.window().STStudentName->text(), QString("Néo Roux"));
        QCOMPARE(PupilsOnDisk(path, listPassword).value(3).password, QString("chêne"));
        QCOMPARE(PupilsOnDisk(path, listPassword).value(0).password, QString("lilas"));
    }

    // A pupil the teacher added since the list was read identifies himself
    // at once and chooses his password.
    void pupilAddedMeanwhileIdentifiesHimself_data() { ListPasswordRows(); }
    void pupilAddedMeanwhileIdentifiesHimself()
    {
        QFETCH(QString, listPassword);
        ExerciseFixture fx;
        const QString path = openThenAddRoux(fx, listPassword);

        QVERIFY(fx.Identify({Act::Identify("Roux", "Néo"), Act::DefinePassword("chêne")}));
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(fx.window().STStudentName->text(), QString("Néo Roux"));
        QCOMPARE(PupilsOnDisk(path, listPassword).value(3).password, QString("chêne"));
        QCOMPARE(tableRows(), QStringList({"Anna Dupont", "Néo Roux", "Paul Petit", "Zoé Martin"}));
    }

    // A name in no list read now or then is still not of the class.
    void unknownNameAfterReadingAgain()
    {
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, "alpha");
        MakeList(path, kPupils.mid(1), "alpha");
        QVERIFY(!fx.Identify({Act::Identify("Roux", "Néo")}));
        QCOMPARE(fx.boxes.Texts(), QStringList{"You are not a student of this class"});
        QCOMPARE(tableRows(), QStringList({"Anna Dupont", "Paul Petit"}));
    }

    // Pupils renamed or removed meanwhile stay as the file has them.
    void otherPupilsStayAsTheFileHasThem()
    {
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, "alpha");
        MakeList(path, {{"MARTIN", "Zoé", "-"}, {"Petit", "Pauline", ""}}, "alpha");
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")}));
        QCOMPARE(PupilsOnDisk(path, "alpha"),
                 (QList<ClassListChanges::Pupil>{{"MARTIN", "Zoé", "lilas"}, {"Petit", "Pauline", ""}}));
        QCOMPARE(tableRows(), QStringList({"Pauline Petit", "Zoé MARTIN"}));
        QCOMPARE(fx.window().STStudentName->text(), QString("Zoé MARTIN"));
    }

    // Of two pupils of one name, the first is the one identified; the teacher
    // removes a pupil listed before them while he types his new password: the
    // password goes to the first of them on disk, and is his from then on.
    void namesakeKeepsHisRank()
    {
        ExerciseFixture fx;
        const QList<Pupil> pupils{{"Blanc", "Léo", "-"}, {"Dupont", "Marie", "-"}, {"Dupont", "Marie", "-"}};
        const QString path = fx.OpenList(pupils, "alpha");
        const ModalDialogs::Script::Action removeBlanc = [&](QDialog& d) {
            MakeList(path, pupils.mid(1), "alpha");
            Act::DefinePassword("lilas")(d);
        };

        QVERIFY(fx.Identify({Act::Identify("Dupont", "Marie"), removeBlanc}));
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(PupilsOnDisk(path, "alpha"),
                 (QList<ClassListChanges::Pupil>{{"Dupont", "Marie", "lilas"}, {"Dupont", "Marie", "-"}}));
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID), QString("lilas"));
    }

    // A list whose password or privacy changed since it was opened, whose
    // file is damaged (in its header, behind it, after its first 16 bytes
    // where its counts in clear no longer fit it), grown larger than any list
    // (not read) or replaced by a FIFO (never opened) starts no series: the
    // pupil, who is in the list, is told which it is and what his teacher is
    // to do, and nothing is written. A hit in the password field alone reads
    // as a password changed.
    void listThatNoLongerOpensStartsNoSeries_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("told");
        const QString changed = "The class list has been changed since it was opened: its password or its privacy "
                                "is no longer the same. Ask your teacher to open the class list again.";
        const QString damaged = "The class list can no longer be read: its file is damaged. Ask your teacher to save "
                                "the class list again in Orvantelline, or to put back a copy of its file.";
        QTest::newRow("list password changed") << "alpha"
                                               << "password changed" << changed;
        QTest::newRow("private list made public") << "alpha"
                                                  << "public" << changed;
        QTest::newRow("public list made private") << ""
                                                  << "private" << changed;
        QTest::newRow("private file cut in its marker") << "alpha"
                                                        << "cut" << damaged;
        QTest::newRow("private file cut in its records") << "alpha"
                                                         << "records cut" << damaged;
        QTest::newRow("public file cut in its records") << ""
                                                        << "records cut" << damaged;
        QTest::newRow("header damaged") << ""
                                        << "header" << damaged;
        QTest::newRow("private file random after byte 16") << "alpha"
                                                           << "random after byte 16" << damaged;
        QTest::newRow("private file's password field changed") << "alpha"
                                                               << "password field changed" << changed;
        QTest::newRow("larger than any list")
            << "alpha"
            << "too large"
            << "The class list can no longer be read: its file is far too large to be a class list. Ask your "
               "teacher to save the class list again in Orvantelline, or to put back a copy of its file.";
        QTest::newRow("a FIFO at its name")
            << "alpha"
            << "fifo"
            << "The class list can no longer be read: a special file (a named pipe or a device) has taken the place "
               "of its file. Ask your teacher to save the class list again in Orvantelline.";
    }
    void listThatNoLongerOpensStartsNoSeries()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, onDisk);
        QFETCH(QString, told);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        if (onDisk == "cut")
            WriteFile(path, ReadFile(path).left(30));
        else if (onDisk == "records cut")
            WriteFile(path, ReadFile(path).chopped(5));
        else if (onDisk == "header")
            WriteFile(path, QByteArray(4, '\0') + ReadFile(path).mid(4, 4) + QByteArray(4, 'x'));
        else if (onDisk == "too large")
            QVERIFY(QFile::resize(path, ClassListFile::kMostFileBytes + 1));
        else if (onDisk == "random after byte 16" || onDisk == "password field changed")
            WriteFile(path, HitPrivateList(ReadFile(path), onDisk));
        else if (onDisk == "fifo")
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            MakeList(path, kPupils, onDisk == "public" ? QString() : QString("beta"));
        // A FIFO is never read: it would hold the test.
        const QByteArray before = onDisk == "fifo" ? QByteArray() : ReadFile(path);

        QVERIFY(!fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")}));
        QCOMPARE(fx.boxes.Texts(), QStringList{told});
        QCOMPARE(fx.boxes.shown[0].title, QString("Error"));
        if (onDisk == "fifo")
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        else
            QCOMPARE(ReadFile(path), before);
        QVERIFY(fx.window().STStudentName->text().isEmpty());
    }

    // A file that no longer allows the password to be stored, or no list
    // now at its name (a file too large, a FIFO, never opened), is not
    // written; the pupil is told why and his series goes on.
    void refusals_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("message");
        const QString gone = "You are no longer in the class list: nothing was saved.";
        const QString kept = "The class list already holds a password for you: it was kept, nothing was saved.";
        QTest::newRow("pupil removed") << "alpha"
                                       << "removed" << gone;
        QTest::newRow("pupil removed, public") << ""
                                               << "removed" << gone;
        QTest::newRow("password chosen elsewhere") << "alpha"
                                                   << "password set" << kept;
        QTest::newRow("password chosen elsewhere, public") << ""
                                                           << "password set" << kept;
        // No list to read there now: told as a file that cannot be read.
        const QString notSaved = "Your password could not be saved in the class list: tell your teacher. Go on "
                                 "with your series; you will choose your password next time.";
        QTest::newRow("file grown too large") << "alpha"
                                              << "too large" << notSaved;
        QTest::newRow("FIFO at its name") << ""
                                          << "fifo" << notSaved;
    }
    void refusals()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, onDisk);
        QFETCH(QString, message);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        QList<Pupil> pupils = kPupils;
        const QString password = listPassword;
        if (onDisk == "removed")
            pupils.removeFirst();
        if (onDisk == "password set")
            pupils[0].psw = "tulipe";
        QByteArray before;
        // The teacher changes the file while the pupil types his new password.
        const ModalDialogs::Script::Action changeFile = [&](QDialog& d) {
            MakeList(path, pupils, password);
            if (onDisk == "too large")
                QVERIFY(QFile::resize(path, qint64(65) << 20));
            if (onDisk == "fifo")
                QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
            // A FIFO is never read: it would hold the test.
            before = onDisk == "fifo" ? QByteArray() : ReadFile(path);
            Act::DefinePassword("lilas")(d);
        };

        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), changeFile}));
        QCOMPARE(fx.boxes.Texts(), QStringList{message});
        QCOMPARE(fx.boxes.shown[0].title, QString("Error"));
        if (onDisk == "fifo")
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        else
            QCOMPARE(ReadFile(path), before);
        // The series goes on for the pupil identified.
        QCOMPARE(fx.window().STStudentName->text(), QString("Zoé Martin"));
        QCOMPARE(fx.window().PrefixName, QString("MaZo"));
        const QuimbalModule::PupilRow& row = QuimbalModule::state().LBStudents.at(fx.window().ID);
        QCOMPARE(row.name + row.firstName, QString("MartinZoé"));
        // A password found on disk is the one asked for from now on.
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID),
                 onDisk == "password set" ? QString("tulipe") : QString("-"));
        // Results files keep the list's folder, privacy and password.
        TPsw held = *CryptModule::state().ListFilePassWord;
        held.ShowPsw();
        QCOMPARE(held.Text(), listPassword);
        QCOMPARE(QuimbalModule::state().FileCryptageActif, !listPassword.isEmpty());
    }

    // The pupil's message as he sees it, in each language, for a list whose
    // password changed, whose file is damaged (at its end, or after its
    // first 16 bytes), too large to be a list or replaced by a FIFO.
    void messageToThePupil_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("onDisk");
        const char* const names[] = {"en", "fr", "de"};
        for (int langage = 0; langage < Langages::Count; ++langage)
            for (const char* onDisk : {"to-reopen", "damaged", "damaged-at-start", "too-large", "fifo"})
                QTest::addRow("%s, %s", names[langage], onDisk) << langage << QString(onDisk);
    }
    void messageToThePupil()
    {
        QFETCH(int, langage);
        QFETCH(QString, onDisk);
        ExerciseFixture fx(langage);
        const QString path = fx.OpenList(kPupils, "alpha");
        if (onDisk == "damaged")
            WriteFile(path, ReadFile(path).chopped(5));
        else if (onDisk == "damaged-at-start")
            WriteFile(path, HitPrivateList(ReadFile(path), "random after byte 16"));
        else if (onDisk == "too-large")
            QVERIFY(QFile::resize(path, qint64(65) << 20));
        else if (onDisk == "fifo")
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            MakeList(path, kPupils, "beta");
        RealBox box(QStringLiteral("exercise-list-%1-%2").arg(onDisk).arg(langage));
        const bool identified = fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")});
        QVERIFY(box.seen);
        const QuimbalModule::State& m = QuimbalModule::state();
        const QMap<QString, QString> told{{"to-reopen", m.StrListToReopen},
                                          {"damaged", m.StrListDamagedToReopen},
                                          {"damaged-at-start", m.StrListDamagedToReopen},
                                          {"too-large", m.StrListTooLargeToReopen},
                                          {"fifo", m.StrListSpecialToReopen}};
        QCOMPARE(box.text, told.value(onDisk));
        QCOMPARE(box.title, m.StrError);
        QVERIFY(!identified);
    }

    // Whatever stands at the name of the lock file of an earlier build
    // (".NAME.lock": a FIFO, a link, a folder, another account's file the
    // pupil's account may not open, a hard link to a private file) neither
    // refuses nor holds up the password (its lock is taken at the first
    // try). What stands at the lock file's name and cannot be taken for it
    // refuses the password (at once, with no second try, but for
    // another account's file made just now, which may be a lock file in the
    // making and is waited for, until the wait or its making's time runs
    // out): the pupil is told, in his words, and goes
    // on; the list is not written without its lock. Either is left exactly
    // as it was.
    // Stored by another account than the one that made the entries where
    // the tests may switch.
    void entryAtALockNameIsLeftAlone_data() { LockEntryRows(); }
    void entryAtALockNameIsLeftAlone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        const bool elsewhere = OtherAccountReason().isEmpty();
        if (entry == "another account's file" && !elsewhere)
            QSKIP(qPrintable(OtherAccountReason()));
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        const QByteArray disk = ReadFile(path);
        const QString folder = QFileInfo(path).absolutePath();
        OpenToEveryone(folder);
        const QString lockPath = folder + "/" + name;
        QVERIFY(MakeOddEntry(entry, lockPath));
        const QString entryBefore = EntryState(lockPath);
        const QString privateBefore = EntryState(folder + "/private");
        const auto store = [&] {
            const int sleeps = ThreadSleeps();
            const bool identified = fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")});
            if (refused)
                return identified && (entry == "another account's file" || ThreadSleeps() == sleeps)
                       && fx.boxes.Texts()
                              == QStringList{"Your password could not be saved in the class list: tell your "
                                             "teacher. Go on with your series; you will choose your password next "
                                             "time."};
            return identified && ThreadSleeps() == sleeps && fx.boxes.shown.isEmpty();
        };
        if (elsewhere)
            QCOMPARE(AsOtherAccount(store), std::optional<bool>(true));
        else
            QVERIFY(store());
        if (refused)
            QCOMPARE(ReadFile(path), disk);
        else
            QCOMPARE(PupilsOnDisk(path, QString()).value(0).password, QString("lilas"));
        QCOMPARE(EntryState(lockPath), entryBefore);
        QCOMPARE(EntryState(folder + "/private"), privateBefore);
    }

    // While the password waits for the lock that another program holds,
    // the window shows the wait cursor, set before the wait; once the
    // password is stored, the cursor is back.
    void waitCursorWhileWaiting()
    {
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        CursorWhileWaiting other(path);
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")}));
        QCOMPARE(other.Shown(), std::optional<int>(Qt::WaitCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(PupilsOnDisk(path, QString()).value(0).password, QString("lilas"));
    }

    // No box is shown while the lock is held: a refusal, and the box of a
    // failed write, come once it is let go.
    void noBoxUnderTheLock()
    {
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        LockLookingBoxes boxes(path);
        QList<Pupil> pupils = kPupils;
        pupils[0].psw = "tulipe";
        const ModalDialogs::Script::Action changeFile = [&](QDialog& d) {
            MakeList(path, pupils);
            Act::DefinePassword("lilas")(d);
        };
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), changeFile}));
        {
            FileSizeLimit limit(16);
            QVERIFY(fx.Identify({Act::Identify("Petit", "Paul"), Act::DefinePassword("chêne")}));
        }
        QCOMPARE(boxes.Texts(),
                 QStringList({"The class list already holds a password for you: it was kept, nothing was saved.",
                              "Your password could not be saved in the class list: tell your teacher. Go on with "
                              "your series; you will choose your password next time."}));
        QCOMPARE(boxes.lockFree, QList<bool>({true, true}));
    }

    // A list the pupil's account may not replace (read-only, another
    // account's in a sticky folder, in a folder it may not write) is not
    // replaced: the pupil is told, not in the teacher's words, that his
    // password was not saved, that his series goes on and that he chooses
    // it next time, and, where the folder's sticky bit refused it, which
    // folder and what his teacher may do: take the bit off where only the
    // folder's owner and group may write in it (by its mode and its access
    // list), else keep the list in a class folder; the file stays as it
    // was. Written by another account than the file's and folder's where
    // the tests may switch (root is refused nothing).
    void listNotToBeReplaced_data() { AccessRefusedRows(); }
    void listNotToBeReplaced()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(QByteArray, folderAcl);
        QFETCH(int, refuser);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        const QByteArray before = ReadFile(path);
        const QString folder = QFileInfo(path).absolutePath();
        OpenToEveryone(folder);
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(-1), TestAccount().group), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        if (!folderAcl.isEmpty()) {
            if (!AccessListsReason(folder).isEmpty())
                QSKIP(qPrintable(AccessListsReason(folder)));
            QVERIFY(SetAccessList(folder, folderAcl));
        }
        const QString sticky = "Your password could not be saved: the folder of the class list, " + folder
                               + ", lets each account replace only its own files (it is sticky), and the class list "
                                 "is not yours. Tell your teacher: ";
        const QString goOn = " Go on with your series; you will choose your password next time.";
        const QMap<int, QString> texts{
            {int(FileErrors::Refuser::StickyFolder),
             sticky + "the administrator may take the sticky bit off that folder (chmod -t)." + goOn},
            {int(FileErrors::Refuser::StickyOpenFolder),
             sticky
                 + "the class list belongs in a class folder set up as the README says, not in a folder other "
                   "accounts may write in too."
                 + goOn}};
        const QString told = texts.value(refuser, "Your password could not be saved in the class list: tell your "
                                                  "teacher." + goOn);
        const auto store = [&] {
            return fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")})
                   && fx.boxes.Texts() == QStringList{told} && fx.window().STStudentName->text() == "Zoé Martin"
                   && ReadFile(path) == before;
        };
        QCOMPARE(AsOtherAccount(store), std::optional<bool>(true));
        QCOMPARE(ReadFile(path), before);
    }

    // A pupil of a list of a name as long as a file name may be stores his
    // password, under the list's lock (another program's lock keeps it from
    // the file), and nothing is left beside the list.
    void longNameStoredUnderItsLock_data() { LongNameRows(); }
    void longNameStoredUnderItsLock()
    {
        QFETCH(int, bytes);
        QFETCH(bool, accented);
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/" + LongListName(bytes, accented), kPupils);
        PupilList::ReadBinData(path);
        QCOMPARE(PupilList::state().CurrentFileAbsolutePath, path);
        const QByteArray before = ReadFile(path);
        {
            const ClassListLock other(path, 0);
            QCOMPARE(other.Taken(), ClassListLock::Status::Held);
            QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")}));
            QCOMPARE(fx.boxes.Texts(), QStringList{QuimbalModule::state().StrListBusy});
            QCOMPARE(ReadFile(path), before);
        }
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")}));
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(PupilsOnDisk(path, QString()).value(0).password, QString("lilas"));
        // Nothing is left beside it but its lock file.
        const QString name = QFileInfo(path).fileName();
        QCOMPARE(QDir(fx.ListFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({QFile::decodeName(FileNames::LockName(QFile::encodeName(name))), name}));
    }

    // The hidden copy a write killed in its middle left beside the list is
    // removed by a write once it is old (until then it may be a write under
    // way on another computer sharing the folder), at its first look through
    // the folder ten minutes after the last one; nothing else in the folder
    // is touched: not a teacher's copy, another list's or another program's
    // temporary file, nor a copy of the earlier build's shape.
    void killedWriteLeavesNoCopyBehind()
    {
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils);
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList others = BesideAList();
        for (const QString& name : others)
            QVERIFY(!WriteFile(folder + "/" + name, name.toUtf8()).isEmpty());
        const auto entries = [&folder] {
            QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            names.sort();
            return names;
        };
        const QStringList before = entries();
        QVERIFY(KillDuringWrite(rlim_t(ReadFile(path).size() / 2), [&fx] {
            fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")});
        }));
        QStringList killed = entries();
        for (const QString& name : before)
            killed.removeOne(name);
        killed.removeOne(".List1.orv.~koravendel-lock");
        QCOMPARE(killed.size(), 1);
        // Beside the copy this kill left, the cut copy of one long ago.
        const QString earlier = folder + "/.List1.orv.~koravendel-write-Q7zK2p4d";
        QVERIFY(!WriteFile(earlier, ReadFile(path).left(10)).isEmpty());
        QVERIFY(WrittenAgo(earlier, FileNames::kLeftoverSeconds));
        QStringList expected = others + QStringList{"List1.orv", ".List1.orv.~koravendel-lock"} + killed;
        expected.sort();
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")}));
        QCOMPARE(PupilsOnDisk(path, QString()).value(0).password, QString("lilas"));
        QCOMPARE(entries(), expected);
        QVERIFY(WrittenAgo(folder + "/" + killed[0], FileNames::kLeftoverSeconds));
        MoveLeftoverClock(FileNames::kLeftoverSeconds);
        QVERIFY(fx.Identify({Act::Identify("Petit", "Paul"), Act::DefinePassword("chêne")}));
        expected.removeOne(killed[0]);
        QCOMPARE(entries(), expected);
        for (const QString& name : others)
            QCOMPARE(ReadFile(folder + "/" + name), name.toUtf8());
    }

    // The program killed in the middle of writing the file leaves the old
    // file whole.
    void killDuringTheWriteLeavesTheOldFile_data() { ListPasswordRows(); }
    void killDuringTheWriteLeavesTheOldFile()
    {
        QFETCH(QString, listPassword);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        const QByteArray before = ReadFile(path);
        QVERIFY(KillDuringWrite(rlim_t(before.size() / 2), [&fx] {
            fx.Identify({Act::Identify("Martin", "Zoé"), Act::DefinePassword("lilas")});
        }));
        QCOMPARE(ReadFile(path), before);
    }
    // Another program's write takes the list's place right after the
    // store's rename: where the file now at the list's name holds the
    // pupil's password (that program read the store's write), it is stored,
    // no box is shown and the records follow that file; otherwise the pupil
    // is told it could not be saved. That file is left as it is either way.
    void listReplacedRightAfterTheRename_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<bool>("kept");
        QTest::newRow("password kept") << "" << true;
        QTest::newRow("password kept, private list") << "alpha" << true;
        QTest::newRow("password not kept") << "" << false;
        QTest::newRow("password not kept, private list") << "alpha" << false;
    }
    void listReplacedRightAfterTheRename()
    {
        QFETCH(QString, listPassword);
        QFETCH(bool, kept);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        QList<Pupil> other = kPupils;
        other.append({"Roux", "Néo", "-"});
        if (kept)
            other[0].psw = "lilas";
        QByteArray placed;
        const ModalDialogs::Script::Action define = [&](QDialog& d) {
            afterRename = [&] {
                const QString written = MakeList(path + ".other", other, listPassword);
                placed = ReadFile(written);
                ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData());
            };
            Act::DefinePassword("lilas")(d);
        };
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), define}));
        QVERIFY(!afterRename);
        QCOMPARE(ReadFile(path), placed);
        if (!kept) {
            QCOMPARE(fx.boxes.Texts(), QStringList{"Your password could not be saved in the class list: tell your "
                                                   "teacher. Go on with your series; you will choose your password "
                                                   "next time."});
            return;
        }
        QCOMPARE(fx.boxes.Texts(), QStringList());
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID), QString("lilas"));
        QCOMPARE(tableRows(), QStringList({"Anna Dupont", "Néo Roux", "Paul Petit", "Zoé Martin"}));
        QCOMPARE(fx.window().STStudentName->text(), QString("Zoé Martin"));
    }

    // The store's write whose rename was done, then a copy of it took its
    // place (a tool that keeps folders in step), and every read of the file
    // after it met a stale handle, as the client of a network file system
    // answers for a file replaced on the server: no read showed that the
    // file no longer holds the password, which landed. It is stored, no box.
    void landedStoreReadStaleEveryTime_data() { ListPasswordRows(); }
    void landedStoreReadStaleEveryTime()
    {
        QFETCH(QString, listPassword);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        const auto copy = [&path] {
            const QString other = path + ".other";
            WriteFile(other, ReadFile(path));
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
        };
        int stale = 0;
        std::function<void()> copied = [&] {
            ++stale;
            copy();
            whileRead = copied;
        };
        const ModalDialogs::Script::Action define = [&](QDialog& d) {
            afterRename = [&] {
                copy();
                whileRead = copied;
            };
            Act::DefinePassword("lilas")(d);
        };
        const bool identified = fx.Identify({Act::Identify("Martin", "Zoé"), define});
        whileRead = {};
        QVERIFY(identified);
        QVERIFY(!afterRename);
        QVERIFY(stale >= 3);
        QCOMPARE(fx.boxes.Texts(), QStringList());
        QCOMPARE(PupilsOnDisk(path, listPassword).value(0).password, QString("lilas"));
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID), QString("lilas"));
        QCOMPARE(fx.window().STStudentName->text(), QString("Zoé Martin"));
    }

    // The teacher puts Néo Roux first in the file while Zoé types her
    // password, before the store. Another
    // program's write takes the list's place right after the store's rename
    // and is replaced again while the store reads it: the lock is found
    // lost and the store runs again, over a file whose Zoé holds held. The
    // very password she chose is her store's write: stored, no box. Another
    // is one held already; none, and her password is stored again. No one
    // else ever gets it.
    void listReplacedAgainWhileReadAfterTheRename_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("boxes");
        const QStringList already{"The class list already holds a password for you: it was kept, nothing was saved."};
        QTest::newRow("hers") << "" << "lilas" << QStringList();
        QTest::newRow("hers, private list") << "alpha" << "lilas" << QStringList();
        QTest::newRow("another") << "" << "iris" << already;
        QTest::newRow("none") << "" << "-" << QStringList();
        QTest::newRow("none, private list") << "alpha" << "-" << QStringList();
    }
    void listReplacedAgainWhileReadAfterTheRename()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, held);
        QFETCH(QStringList, boxes);
        ExerciseFixture fx;
        const QString path = fx.OpenList(kPupils, listPassword);
        QList<Pupil> saved = kPupils;
        saved.prepend({"Roux", "Néo", "-"});
        QList<Pupil> other = saved;
        other[1].psw = held;
        const auto replace = [&] {
            const QString written = MakeList(path + ".other", other, listPassword);
            ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData());
        };
        const ModalDialogs::Script::Action define = [&](QDialog& d) {
            MakeList(path, saved, listPassword);
            afterRename = [&] {
                replace();
                whileRead = replace;
            };
            Act::DefinePassword("lilas")(d);
        };
        QVERIFY(fx.Identify({Act::Identify("Martin", "Zoé"), define}));
        QVERIFY(!afterRename);
        QVERIFY(!whileRead);
        QCOMPARE(fx.boxes.Texts(), boxes);
        const QString stored = held == "-" ? "lilas" : held;
        QCOMPARE(PupilsOnDisk(path, listPassword), (QList<ClassListChanges::Pupil>{{"Roux", "Néo", "-"},
                                                                                  {"Martin", "Zoé", stored},
                                                                                  {"Dupont", "Anna", "rose"},
                                                                                  {"Petit", "Paul", ""}}));
        QCOMPARE(QuimbalModule::PupilPassword(fx.window().ID), stored);
        QCOMPARE(fx.window().STStudentName->text(), QString("Zoé Martin"));
    }
};

QTEST_MAIN(TestPupilPasswordWrite)
#include "tst_pupilpasswordwrite.moc"
