// The class list in the exercise program: the open dialog, the read with its
// header checks and the list password's three tries, and the rewrite after a
// pupil chose his password.
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/OpenRecentModule_200.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PupilList.h"
#include "exercise/QuimbalModule.h"
#include "exercise/tests/ExerciseFixture.h"
#include "testsupport/FullDisk.h"
#include "widgets/RecentsMenu.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <optional>

#include <sys/stat.h>

using namespace exercise;

namespace {

// Packs three numbers as big-endian 32-bit words into 12 bytes, the size of a list file's header
// that the tests write over or compare.
QByteArray words(qint32 a, qint32 b, qint32 c)
{
    QByteArray out(12, '\0');
    qToBigEndian(a, out.data());
    qToBigEndian(b, out.data() + 4);
    qToBigEndian(c, out.data() + 8);
    return out;
}

// Rewrites the list file with its first 12 bytes, the header words, replaced; every byte after
// them is written back as it was read.
void patchHeader(const QString& path, qint32 flag, qint32 cipher, qint32 platform)
{
    QByteArray bytes = ExerciseFixture::ReadFile(path);
    bytes.replace(0, 12, words(flag, cipher, platform));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// This is the box text expected for a damaged list. Both tests that expect it make their list
// under the name List7.orv.
const QString kDamaged("List7.orv cannot be opened: the class list file is damaged. If the list is still open in "
                       "Orvantelline, save it there: that writes the file whole again. Otherwise put back a copy of "
                       "the file, if you kept one, or make the list again in Orvantelline.");

// Returns the surnames of the records the module holds now, in record order.
QStringList recordNames()
{
    QStringList names;
    for (const TRecord& r : QuimbalModule::state().MyRecord)
        names << r.Name();
    return names;
}

// Calls ShowPsw on a local copy, because held is a const reference, and returns the copy's text.
QString shown(const TPsw& held)
{
    TPsw copy = held;
    copy.ShowPsw();
    return copy.Text();
}

// The list's pupils, as a file's records read under password.
QStringList readBack(const QString& path, const QString& password)
{
    // Reads the file with ClassListFile's reader, apart from the code under test, so a test sees
    // exactly what was written.
    ClassListFile::Reader reader(ExerciseFixture::ReadFile(path));
    // Each failing step returns a one-entry list that names it, so a comparison shows where the
    // read stopped.
    if (reader.ReadHeader() != ClassListFile::Reader::Ok)
        return {"bad header"};
    CryptModule::KeySnapshot keep;
    // Only a private file has a marker and a password to try; a public file goes straight to its
    // records.
    if (reader.IsPrivate() && (reader.ReadMarker() != ClassListFile::Reader::Ok || !reader.TryPassword(password)))
        return {"wrong password"};
    QList<TRecord> records;
    if (reader.ReadRecords(records) != ClassListFile::Reader::Ok)
        return {"damaged"};
    QStringList out;
    // Builds one "name/first name/password" entry per record; the rewrite test expects "-" where a
    // pupil has no password.
    for (const TRecord& r : records)
        out << r.Name() + "/" + r.FirstName() + "/" + r.Password();
    return out;
}

// Three pupils, of whom only the second has a password, "rose". Their first-name order (Anna, Léo,
// Zoé) differs from this record order.
const QList<Pupil> kPupils = {{"Martin", "Zoé"}, {"Dupont", "Anna", "rose"}, {"Bernard", "Léo"}};

} // namespace

class TestPupilList : public QObject {
    Q_OBJECT
private slots:
    void readPublicList()
    {
        ExerciseFixture fx;
        int preferenceWrites = 0;
        // Counts how often the read asks to write the preferences; the lambda reports success
        // every time.
        App::state().WritePreferences = [&] { return ++preferenceWrites > 0; };
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils);
        PupilList::ReadBinData(path);
        const QuimbalModule::State& m = QuimbalModule::state();
        QCOMPARE(recordNames(), QStringList({"Martin", "Dupont", "Bernard"}));
        QCOMPARE(m.NbrRecords, 3);
        QVERIFY(m.AListIsOpen && !m.CryptageActif && !m.FileCryptageActif);
        // The pupil table in first-name order, each row knowing its record.
        QCOMPARE(m.LBStudents.size(), 3);
        // Anna comes first in first-name order, and she is record 1, Dupont, second in kPupils.
        QCOMPARE(m.LBStudents[0].firstName, QString("Anna"));
        QCOMPARE(m.LBStudents[0].record, 1);
        QCOMPARE(m.LBStudents[2].firstName, QString::fromUtf8("Zoé"));
        const PupilList::State& list = PupilList::state();
        // The name is kept without its extension, the extension is kept apart, and the folder is
        // kept with a trailing slash.
        QCOMPARE(list.CurrentFileName, QString("List1"));
        QCOMPARE(list.Extension, QString(".orv"));
        QCOMPARE(list.ComputerSourceID, ClassListFile::kPlatform);
        QCOMPARE(list.TargetFolderName, fx.ListFolder() + "/");
        QCOMPARE(fx.window().STListName->text(), QString("School->(2008-2009)->Grade4->Room2->List1"));
        // The path just opened is the last entry of the recent files.
        QCOMPARE(OpenRecentModule_200::state().FilePathName.last(), path);
        QCOMPARE(preferenceWrites, 1);
        QVERIFY(shown(*CryptModule::state().CurrentPassWord).isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // The header's three words: the platform number must be one of the
    // suite's; any private flag but 0 is private; 100 chooses Blowfish.
    void headerWords_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("cipher");
        QTest::addColumn<int>("platform");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("blowfishChosen");
        // Cipher 200 leaves kKORCrypting set, so Blowfish is not chosen even though the file is
        // read.
        QTest::newRow("class-list program") << 0 << 200 << 314159265 << true << false;
        QTest::newRow("private, other platform") << 1 << 100 << 271828182 << true << true;
        QTest::newRow("third platform") << 0 << 100 << 123456789 << true << true;
        QTest::newRow("private flag 2") << 2 << 100 << 314159265 << true << true;
        // Platform 0 is refused: no list opens and the "Wrong file format." box appears.
        QTest::newRow("unknown platform") << 0 << 100 << 0 << false << false;
    }
    void headerWords()
    {
        QFETCH(int, flag);
        QFETCH(int, cipher);
        QFETCH(int, platform);
        QFETCH(bool, read);
        QFETCH(bool, blowfishChosen);
        ExerciseFixture fx;
        // A private flag needs a file that is really enciphered, so the list is made with a
        // password whenever the flag is not 0.
        const QString password = flag != 0 ? "tulipe" : QString();
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils, password);
        patchHeader(path, flag, cipher, platform);
        // kKORCrypting is set before the read, so finding it cleared afterwards shows that the
        // header chose Blowfish.
        CryptModule::state().kKORCrypting = true;
        if (flag != 0)
            fx.dialogs.actions << Act::TypePassword("tulipe");
        PupilList::ReadBinData(path);
        QCOMPARE(QuimbalModule::state().AListIsOpen, read);
        QCOMPARE(QuimbalModule::state().FileCryptageActif, read && flag != 0);
        // The platform word read is kept in the state even when the file is refused.
        QCOMPARE(PupilList::state().ComputerSourceID, platform);
        QCOMPARE(!CryptModule::state().kKORCrypting, blowfishChosen);
        if (read) {
            QVERIFY(fx.boxes.shown.isEmpty());
        } else {
            QCOMPARE(fx.boxes.shown.size(), 1);
            QCOMPARE(fx.boxes.shown[0].text, QString("Wrong file format."));
            QCOMPARE(fx.boxes.shown[0].flags, 48);
            QCOMPARE(fx.boxes.shown[0].title, QString("Read error."));
        }
    }

    // The list password: three tries; after a wrong one the question (try
    // again, then last chance), and after the third wrong one nothing more.
    // typed: the passwords typed, "" for Cancel; yes: the answers to the questions.
    void listPasswordTries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("opened");
        QTest::newRow("right at once") << "tulipe"
                                       << "" << 0 << true;
        QTest::newRow("right at the third") << "a b tulipe"
                                            << "yy" << 2 << true;
        // The key of the ciphers is the password to the letter.
        QTest::newRow("other letter case") << "TULIPE"
                                           << "n" << 1 << false;
        QTest::newRow("no after the first") << "a"
                                            << "n" << 1 << false;
        QTest::newRow("three wrong, then nothing") << "a b c"
                                                   << "yy" << 2 << false;
        QTest::newRow("cancelled") << ""
                                   << "" << 0 << false;
    }
    void listPasswordTries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, yes);
        QFETCH(int, questions);
        QFETCH(bool, opened);
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils, "tulipe");
        // Each word of typed is one password entered in the dialog, in order; an empty typed
        // queues a Cancel instead.
        for (const QString& t : typed.split(' ', Qt::SkipEmptyParts))
            fx.dialogs.actions << Act::TypePassword(t);
        if (typed.isEmpty())
            fx.dialogs.actions << Act::Cancel();
        for (const QChar answer : yes)
            fx.boxes.answers << (answer == 'y' ? 6 : 7);
        PupilList::ReadBinData(path);
        const QStringList asked = {"This was a wrong password. Try again ?",
                                   "This was a wrong password. Last chance, try again ?"};
        // For "a b c" with "yy", only two questions are shown: after the third wrong try, nothing
        // is asked.
        QCOMPARE(fx.boxes.shown.size(), questions);
        for (int i = 0; i < questions; ++i) {
            QCOMPARE(fx.boxes.shown[i].text, asked[i]);
            QCOMPARE(fx.boxes.shown[i].flags, 52);
            QCOMPARE(fx.boxes.shown[i].title, QString("Error"));
        }
        QCOMPARE(QuimbalModule::state().AListIsOpen, opened);
        if (opened) {
            QVERIFY(QuimbalModule::state().FileCryptageActif);
            // On success, the list password held is the one typed.
            QCOMPARE(shown(*CryptModule::state().ListFilePassWord), QString("tulipe"));
            QCOMPARE(recordNames(), QStringList({"Martin", "Dupont", "Bernard"}));
        }
    }

    // A read that does not end leaves the open list, its password and its
    // privacy as they were, and a list password is stored only when proven.
    void failedReadKeepsTheOpenList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("wrong then no") << "wrong";
        QTest::newRow("three wrong") << "three";
        QTest::newRow("count past the end") << "count";
        QTest::newRow("cut short") << "short";
        QTest::newRow("wrong format") << "format";
        QTest::newRow("no such file") << "missing";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("device") << "device";
    }
    void failedReadKeepsTheOpenList()
    {
        QFETCH(QString, how);
        ExerciseFixture fx;
        // A private list is opened first, so there is an open list, a password and a privacy state
        // to keep.
        const QString first = MakeList(fx.ListFolder() + "/List1.orv", kPupils, "alpha");
        fx.dialogs.actions << Act::TypePassword("alpha");
        PupilList::ReadBinData(first);
        QVERIFY(QuimbalModule::state().AListIsOpen);
        const QString label = fx.window().STListName->text();

        // The second list sits in another folder under another password, so any folder or key
        // taken from it would show in the checks below.
        const QString other = MakeList(fx.home.Documents() + "/Other/List2.orv", {{"Petit", "Paul"}}, "beta");
        QByteArray bytes = ExerciseFixture::ReadFile(other);
        if (how == "count") {
            // A public file claiming more records than its bytes hold.
            bytes = words(0, 200, 314159265) + QByteArray::fromHex("7FFFFFFF");
        } else if (how == "short") {
            // For this row the right password, "beta", is typed first (see below), so the damage
            // lies in the bytes themselves.
            bytes.chop(5);
        } else if (how == "format") {
            // Zeroing bytes 8 to 11, the platform word, gives the refused platform 0 seen in
            // headerWords.
            bytes.replace(8, 4, QByteArray(4, '\0'));
        }
        QFile f(other);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        // These three rows take the file away; two of them then put a FIFO or a link to /dev/zero
        // at its name.
        if (how == "missing" || how == "fifo" || how == "device")
            QFile::remove(other);
        if (how == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
        if (how == "device")
            QVERIFY(QFile::link("/dev/zero", other));
        if (how == "cancel")
            fx.dialogs.actions << Act::Cancel();
        // One wrong password, then No (7) to the question that follows.
        if (how == "wrong") {
            fx.dialogs.actions << Act::TypePassword("gamma");
            fx.boxes.answers << 7;
        }
        // "short" types the right password first, leaving two spare entries; "three" types x, y
        // and z, all wrong.
        if (how == "three" || how == "short")
            fx.dialogs.actions << Act::TypePassword(how == "short" ? "beta" : "x") << Act::TypePassword("y")
                               << Act::TypePassword("z");
        // Two Yes answers are queued in every row and are used only by rows that ask, such as
        // three wrong tries.
        fx.boxes.answers << 6 << 6;
        // Keeps the privacy flag from before the failed read, to compare with it afterwards.
        const bool cryptage = QuimbalModule::state().CryptageActif;

        PupilList::ReadBinData(other);

        const QuimbalModule::State& m = QuimbalModule::state();
        QCOMPARE(recordNames(), QStringList({"Martin", "Dupont", "Bernard"}));
        QCOMPARE(m.LBStudents.size(), 3);
        // FileCryptageActif is still set because the first list, which stays open, is private.
        QVERIFY(m.FileCryptageActif);
        QCOMPARE(m.CryptageActif, cryptage);
        QCOMPARE(PupilList::state().CurrentFileAbsolutePath, first);
        QCOMPARE(PupilList::state().TargetFolderName, fx.ListFolder() + "/");
        QCOMPARE(fx.window().STListName->text(), label);
        QCOMPARE(shown(*CryptModule::state().ListFilePassWord), QString("alpha"));
        // The next rewrite still enciphers under the open list's password.
        QVERIFY(PupilList::StorePupilPassword(0, "lilas"));
        QCOMPARE(readBack(first, "alpha").size(), 3);
    }

    // The list opened again from the recent files where a folder took its
    // name: the box says so and what to do, whoever asks (root too); the
    // open list stays.
    void folderAtTheListsNameFromTheRecentFiles()
    {
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List7.orv", kPupils);
        PupilList::ReadBinData(path);
        QVERIFY(QuimbalModule::state().AListIsOpen);
        // The file is replaced by a folder of the same name, and then the only recent entry is
        // opened again.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        OpenRecentModule_200::DoMenuRecents(0);
        QCOMPARE(fx.boxes.Texts(),
                 QStringList{"List7.orv: A folder, not a file, has this name: it can neither be read as a file nor "
                             "replaced by one. Move the folder elsewhere, or open the file where it is now, or save it "
                             "under another name."});
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        QCOMPARE(recordNames(), QStringList({"Martin", "Dupont", "Bernard"}));
        QCOMPARE(PupilList::state().CurrentFileAbsolutePath, path);
    }

    // A damaged list chosen for evaluation mode is told in a box with what
    // will work, and the program stays in training mode: public, or private,
    // its password not asked.
    void damagedListForEvaluation_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("damage");
        QTest::newRow("public, bytes after the header") << QString() << "bytes";
        QTest::newRow("public, last 5 bytes cut") << QString() << "cut";
        QTest::newRow("private, bytes after the header") << "tulipe"
                                                         << "bytes";
        QTest::newRow("private, last 5 bytes cut") << "tulipe"
                                                   << "cut";
    }
    void damagedListForEvaluation()
    {
        QFETCH(QString, password);
        QFETCH(QString, damage);
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List7.orv", kPupils, password);
        QByteArray bytes = ReadFile(path);
        // "cut" drops the last 5 bytes; the other damage keeps only the 12 header bytes and adds
        // 40 filler bytes.
        if (damage == "cut")
            bytes.chop(5);
        else
            bytes = bytes.left(12) + QByteArray(40, '\xA5');
        WriteFile(path, bytes);
        // The file dialog answers with this path when the button asks for a list.
        fx.files.answers << path;
        MW& w = fx.window();
        w.PBEntrainement->click();
        // No password dialog is shown, not even for the private list.
        QVERIFY(fx.dialogs.shown.isEmpty());
        QCOMPARE(fx.boxes.Texts(), QStringList{kDamaged});
        QVERIFY(App::state().ModeEntrainement);
        QCOMPARE(w.PBEntrainement->text(), QString("Training Mode "));
        QVERIFY(!QuimbalModule::state().AListIsOpen);
    }

    // A private list hit after its first 16 bytes, chosen for evaluation mode
    // by a teacher who knows its password: told damaged, no password asked,
    // where the counts it holds in clear no longer fit it; where only its
    // password field was hit, her password is refused as another list's.
    // Either way the program stays in training mode.
    void privateListHitAtItsStart_data() { PrivateListHitRows(); }
    // The hit and damaged columns come from PrivateListHitRows; HitPrivateList changes the bytes
    // as each row names.
    void privateListHitAtItsStart()
    {
        QFETCH(QString, hit);
        QFETCH(bool, damaged);
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List7.orv", kPupils, "tulipe");
        WriteFile(path, HitPrivateList(ReadFile(path), hit));
        // Where the list is not found damaged, the teacher types the right password and answers No
        // to the question that follows.
        if (!damaged) {
            fx.dialogs.actions << Act::TypePassword("tulipe");
            fx.boxes.answers << MessageBoxes::NoPressed;
        }
        fx.files.answers << path;
        fx.window().PBEntrainement->click();
        // A password dialog is shown only when the file is not taken as damaged.
        QCOMPARE(fx.dialogs.shown.size(), damaged ? 0 : 1);
        QCOMPARE(fx.boxes.Texts(), QStringList{damaged ? kDamaged : "This was a wrong password. Try again ?"});
        QVERIFY(App::state().ModeEntrainement);
        QVERIFY(!QuimbalModule::state().AListIsOpen);
    }

    // The rewrite: plain for a public list, enciphered under the list
    // password for a private one whatever key the ciphers held, header words
    // 1 or 0, 100, 314159265; the label shows the list name alone.
    void rewrite_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("public") << QString();
        QTest::newRow("private") << "alpha";
    }
    void rewrite()
    {
        QFETCH(QString, password);
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils, password);
        if (!password.isEmpty())
            fx.dialogs.actions << Act::TypePassword(password);
        PupilList::ReadBinData(path);
        // The cipher key is changed before the rewrite, so the checks below show that the list
        // password is used, not the key held.
        QuimbalModule::SetPassWord("pupil key");
        // Zoé's record gets "bœuf", a password with a non-ASCII letter.
        QVERIFY(PupilList::StorePupilPassword(0, QString::fromUtf8("bœuf")));
        const QByteArray bytes = ExerciseFixture::ReadFile(path);
        // The header words are 0 for a public list or 1 for a private one, then 100, then
        // 314159265.
        QCOMPARE(bytes.left(12), words(password.isEmpty() ? 0 : 1, 100, 314159265));
        QCOMPARE(readBack(path, password), QStringList({QString::fromUtf8("Martin/Zoé/bœuf"), "Dupont/Anna/rose",
                                                        QString::fromUtf8("Bernard/Léo/-")}));
        // After the rewrite the label shows "List1" alone, where after the read it showed the
        // longer path.
        QCOMPARE(fx.window().STListName->text(), QString("List1"));
        QCOMPARE(PupilList::state().CurrentFileAbsolutePath, path);
        // After a private rewrite, the current password is the list password again, not "pupil
        // key".
        if (!password.isEmpty())
            QCOMPARE(shown(*CryptModule::state().CurrentPassWord), password);
    }

    // A rewrite that cannot be done keeps the old file and is told to the
    // pupil in his words, whatever stopped it: the list's file gone with its
    // folder, a folder in its place, a full disk.
    void rewriteFailure_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder gone") << "gone";
        QTest::newRow("a folder in the way") << "folder";
        QTest::newRow("full disk") << "full";
    }
    void rewriteFailure()
    {
        QFETCH(QString, how);
        ExerciseFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils);
        PupilList::ReadBinData(path);
        const QByteArray before = ExerciseFixture::ReadFile(path);
        // The rewrite is sent to target through the state; the file at path must stay untouched.
        QString target = path;
        if (how == "gone")
            target = fx.home.Documents() + "/Gone/List1.orv";
        if (how == "folder") {
            target = fx.home.Documents() + "/Taken/List1.orv";
            // mkpath makes a folder at the very name the file would take.
            QDir().mkpath(target);
        }
        std::optional<FileSizeLimit> limit;
        // The limit allows half the file's size, so the write cannot finish. It is reset right
        // after the call, so the reads that follow are not limited.
        if (how == "full")
            limit.emplace(before.size() / 2);
        PupilList::state().CurrentFileAbsolutePath = target;
        QVERIFY(!PupilList::StorePupilPassword(0, "lilas"));
        limit.reset();
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("Your password could not be saved in the class list: tell your "
                                                 "teacher. Go on with your series; you will choose your password "
                                                 "next time."));
        QCOMPARE(fx.boxes.shown[0].title, QString("Error"));
        // The old file's bytes are unchanged, and the target path stays in the state.
        QCOMPARE(ExerciseFixture::ReadFile(path), before);
        QCOMPARE(PupilList::state().CurrentFileAbsolutePath, target);
    }

    void openDialog_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("cancelled") << false;
        QTest::newRow("chosen") << true;
    }
    void openDialog()
    {
        QFETCH(bool, choose);
        ExerciseFixture fx;
        // The list is marked open beforehand, yet a cancelled dialog still ends with no list open.
        QuimbalModule::state().AListIsOpen = true;
        const QString data = fx.home.Documents() + "/QuimbalestradonData";
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils);
        if (choose)
            fx.files.answers << path;
        PupilList::OpenBinList();
        QCOMPARE(fx.files.shown.size(), 1);
        QCOMPARE(fx.files.shown[0].title, QString("Select a list of students"));
        // The dialog starts in the data folder under Documents and filters on .orv files.
        QCOMPARE(fx.files.shown[0].startPath, data);
        QCOMPARE(fx.files.shown[0].filter, QString("Class lists (*.orv)"));
        QCOMPARE(QuimbalModule::state().AListIsOpen, choose);
    }

    // The open dialog's title and action button speak the program's language.
    void openDialogCaptions_data() { AddOpenListCaptionRows(); }
    void openDialogCaptions()
    {
        QFETCH(int, langage);
        ExerciseFixture fx(langage);
        // CheckOpenListCaptions checks the captions the file dialog gets when OpenBinList runs in
        // the row's language.
        CheckOpenListCaptions(fx.files, &PupilList::OpenBinList);
    }

    void dataFolderCannotBeMade()
    {
        ExerciseFixture fx;
        // A plain file at the data folder's name blocks making the folder, so the file dialog is
        // never shown.
        QFile blocker(fx.home.Documents() + "/QuimbalestradonData");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        PupilList::OpenBinList();
        QVERIFY(fx.files.shown.isEmpty());
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("Unable to create folder QuimbalestradonData"));
        QCOMPARE(fx.boxes.shown[0].flags, 0);
    }

    void emptyList()
    {
        ExerciseFixture fx;
        // A list with no pupils still opens, with zero records and an empty table.
        PupilList::ReadBinData(MakeList(fx.ListFolder() + "/Empty.orv", {}));
        QVERIFY(QuimbalModule::state().AListIsOpen);
        QCOMPARE(QuimbalModule::state().NbrRecords, 0);
        QVERIFY(QuimbalModule::state().LBStudents.isEmpty());
    }
};

QTEST_MAIN(TestPupilList)
#include "tst_pupillist.moc"
