// Saving the open list over its own file never loses what another program
// (the exercise program storing a pupil's password) wrote there since the
// list was read or saved: a password a pupil chose is kept for every pupil
// still in the open list, silently where nothing else changed; any other
// change, and a password chosen by a pupil the teacher deleted or another
// program renamed, is asked about first, keeping the file by default; a
// save's own pupils and passwords found in the file are no other program's
// change, also when the save runs again after its lock was found lost, or
// when another program rewrote the file at once with a change of its own,
// unless it undid one (a password erased); a file holding the same pupils in
// another order is no change; a read that tells nothing is refused, never
// asked about; a kill during the write leaves the old file whole.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/PupilCommands.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"
#include "classlist/tests/ListAnswers.h"
#include "core/ClassListChanges.h"
#include "core/ClassListFile.h"
#include "core/ClassListLock.h"
#include "core/CryptModule.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/SabirBasic.h"
#include "testsupport/AccessLists.h"
#include "testsupport/AfterRename.h"
#include "testsupport/CursorWhileWaiting.h"
#include "testsupport/FullDisk.h"
#include "testsupport/KillDuringWrite.h"
#include "testsupport/LockLookingBoxes.h"
#include "testsupport/OtherAccount.h"
#include "testsupport/PswAnswers.h"
#include "testsupport/RealBox.h"
#include "testsupport/Sleeps.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"
#include "testsupport/WhileRead.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

using namespace classlist;

namespace {

const QList<Pupil> kPupils = {{"Martin", "Zoé", "-"}, {"Dupont", "Anna", "rose"}, {"Petit", "Paul", "-"}};

QString openList(ClassListFixture& fx, const QString& password, const QList<Pupil>& pupils = kPupils)
{
    const QString path = MakeList(fx.home.Documents() + "/CM1/List1.orv", pupils, password);
    if (!password.isEmpty())
        fx.dialogs.actions << PswAnswers::Type(password);
    AListModule::state().Merge = false;
    if (!ListDocument::ReadBinData(path))
        return QString();
    return path;
}

// The teacher's harmless edit: a pupil added, the list marked changed.
void edit(ClassListFixture& fx)
{
    fx.AddPupil("Roux", "Néo");
    App::state().SomeThingHasChanged = true;
}

// The first table row of a pupil of that name.
int rowNamed(const ClassListFixture& fx, const QString& name)
{
    for (int row = 0; row < fx.table.rowCount(); ++row)
        if (PupilTable::Text(fx.table, row, PupilTable::Name) == name)
            return row;
    return -1;
}

QString shownPassword(const ClassListFixture& fx, const QString& name)
{
    const int row = rowNamed(fx, name);
    return row < 0 ? QString("no row") : PupilTable::Text(fx.table, row, PupilTable::Password);
}

// The table row of the open list's record at index.
int rowOf(const ClassListFixture& fx, qint32 index)
{
    for (int row = 0; row < fx.table.rowCount(); ++row)
        if (PupilTable::RecordIndex(fx.table, row) == index)
            return row;
    return -1;
}

// Pupils in the order of their names, first names and passwords.
QList<ClassListChanges::Pupil> sorted(QList<ClassListChanges::Pupil> pupils)
{
    std::sort(pupils.begin(), pupils.end(), [](const ClassListChanges::Pupil& a, const ClassListChanges::Pupil& b) {
        return std::tie(a.name, a.firstName, a.password) < std::tie(b.name, b.firstName, b.password);
    });
    return pupils;
}

const QString kChangedOnDisk("Another program changed or removed this class list file since you opened or saved it.");

// Another program's change of the pupils of a file, by its name in the
// tests' rows, and the line the box tells it with.
QList<Pupil> changedElsewhere(QList<Pupil> pupils, const QString& change)
{
    if (change == "pupil removed")
        pupils.removeAt(1);
    if (change == "pupil added")
        pupils.append({"Blanc", "Léo", "-"});
    if (change == "pupil renamed")
        pupils[2].firstName = "Pauline";
    if (change == "password changed")
        pupils[1].psw = "tulipe";
    return pupils;
}
const QHash<QString, QString> kTold{{"pupil removed", "Pupils removed: 1"},
                                    {"pupil added", "Pupils added: 1"},
                                    {"pupil renamed", "Pupils renamed: 1"},
                                    {"password changed", "Pupil passwords changed: 1"}};
// Another program's damage of a file, by its name in the tests' rows, and
// the line the box tells it with.
const QStringList kDamages{"damaged", "last 5 bytes cut", "bytes after the header", "random after byte 16"};
const QString kDamaged("The file is damaged now: no program can open it. Replace it to write the open list there "
                       "whole again.");
// What another program may leave at the file's name in its place, which no
// program opens either, by its name in the tests' rows, and the line the box
// tells it with.
const QHash<QString, QString> kNoFile{
    {"file too large", "The file is now far too large to be a class list: no program opens it. Replace it to write "
                       "the open list there whole again."},
    {"FIFO at its name", "A named pipe or another special file now stands in place of the file: no program opens it "
                         "as a list. Replace it to write the open list there as a file again."}};

// Puts what the row change names at the file's name: a file padded to 65
// MiB, or a FIFO.
void putNoFile(const QString& path, const QString& change)
{
    if (change == "file too large") {
        QVERIFY(QFile::resize(path, qint64(65) << 20));
    } else {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
}

// The entry at path, as the system finds it without opening it.
struct stat entryAt(const QString& path)
{
    struct stat st = {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The bytes the writer gives for the open list, as a save wrote them before
// files were compared.
QByteArray openListBytes()
{
    AListModule::State& list = AListModule::state();
    return ClassListFile::Write(list.MyRecord, list.CryptageActif);
}

// The list a save of the open list writes, once edit added Néo Roux.
const QList<Pupil> kSaved = kPupils + QList<Pupil>{{"Roux", "Néo", "-"}};

// The rows of another program's write taking the place of a save's file:
// "listPassword", "tookItsPlace" (what that file holds, replace says how)
// and "asked" (what the save that follows asks about; "" for nothing).
void tookItsPlaceRows()
{
    QTest::addColumn<QString>("listPassword");
    QTest::addColumn<QString>("tookItsPlace");
    QTest::addColumn<QString>("asked");
    for (const QString& password : {QString(), QString("alpha")}) {
        const QString list = password.isEmpty() ? "public list" : "private list";
        QTest::addRow("%s, a copy of the save", qPrintable(list)) << password << "save" << QString();
        QTest::addRow("%s, the save with a password stored", qPrintable(list))
            << password << "save, password stored" << QString();
        QTest::addRow("%s, the list read with a password stored", qPrintable(list))
            << password << "read, password stored" << QString();
        QTest::addRow("%s, the list read with a pupil removed", qPrintable(list)) << password << "read, pupil removed"
                                                                                  << "Pupils removed: 1";
    }
}

// Another program's write takes the place of the list file at path, as
// tookItsPlace says: a copy of written ("save"), or kSaved or the list as
// read (kPupils) with Zoé's password stored or Anna removed.
void replace(const QString& path, const QString& tookItsPlace, const QByteArray& written, const QString& listPassword)
{
    const QString other = path + ".other";
    if (tookItsPlace == "save") {
        WriteFile(other, written);
    } else {
        QList<Pupil> pupils = tookItsPlace.startsWith("save") ? kSaved : kPupils;
        if (tookItsPlace.endsWith("pupil removed"))
            pupils.removeAt(1);
        else
            pupils[0].psw = "lilas";
        MakeList(other, pupils, listPassword);
    }
    ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
}

} // namespace

class TestListSaveChecks : public QObject {
    Q_OBJECT
private slots:
    // Nobody else wrote: saves go as they always went, without a question,
    // the second over the file the first wrote, and over a file only touched.
    void untouchedFileIsSavedAsBefore_data() { ListPasswordRows(); }
    void untouchedFileIsSavedAsBefore()
    {
        QFETCH(QString, listPassword);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        edit(fx);
        const QByteArray expected = openListBytes();
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(ReadFile(path), expected);
        fx.AddPupil("Blanc", "Léo");
        QVERIFY(ListDocument::SaveBin());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(PupilsOnDisk(path, listPassword).size(), 5);
    }

    // A pupil chose his password in the exercise program since the list was
    // read; the teacher's next save keeps it, without a question, and the
    // table shows it.
    void passwordChosenElsewhereIsKept_data() { ListPasswordRows(); }
    void passwordChosenElsewhereIsKept()
    {
        QFETCH(QString, listPassword);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QList<Pupil> exercise = kPupils;
        exercise[0].psw = "lilas";
        MakeList(path, exercise, listPassword);
        edit(fx);

        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(
            PupilsOnDisk(path, listPassword),
            (QList<ClassListChanges::Pupil>{
                {"Martin", "Zoé", "lilas"}, {"Dupont", "Anna", "rose"}, {"Petit", "Paul", "-"}, {"Roux", "Néo", "-"}}));
        QCOMPARE(shownPassword(fx, "Martin"), QString("lilas"));
        QVERIFY(!App::state().SomeThingHasChanged);

        // Another password chosen after that save is kept by the next one too.
        exercise[2].psw = "chêne";
        exercise.append({"Roux", "Néo", "-"});
        MakeList(path, exercise, listPassword);
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(PupilsOnDisk(path, listPassword).value(2).password, QString("chêne"));
    }

    // The teacher deletes a pupil who has no password, without saving;
    // meanwhile he and a pupil still in her list choose theirs, and the file
    // holds both. Her save asks about the deleted pupil alone, by his name.
    // Either answer keeps the other pupil's password: "Replace" writes it
    // into the file with the list she made (and the next save asks nothing),
    // "Keep the file" leaves the file and her list as they were (and the next
    // save asks the same). Deleted by its row or ticked, namesakes, the kept
    // pupil renamed meanwhile, public and private lists.
    void passwordsChosenBesideADeletion_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<bool>("replace");
        struct Case {
            const char* name;
            const char* listPassword;
            int deleted, kept;
            bool ticked, renamed;
        };
        const Case cases[] = {{"Till deleted, Marie kept", "", 0, 1, false, false},
                              {"first namesake ticked and deleted", "alpha", 2, 3, true, false},
                              {"second namesake deleted", "", 3, 2, false, false},
                              {"Yıldız ticked and deleted, Jürgen renamed", "alpha", 4, 5, true, true}};
        for (const Case& c : cases)
            for (const bool replace : {false, true})
                QTest::addRow("%s, %s", c.name, replace ? "replaced" : "kept")
                    << QString(c.listPassword) << c.deleted << c.kept << c.ticked << c.renamed << replace;
    }
    void passwordsChosenBesideADeletion()
    {
        QFETCH(QString, listPassword);
        QFETCH(int, deleted);
        QFETCH(int, kept);
        QFETCH(bool, ticked);
        QFETCH(bool, renamed);
        QFETCH(bool, replace);
        const QList<Pupil> read = {{"Roux", "Till"},          {"Dupont", "Marie"}, {"Petit", "Léa"},
                                   {"Petit", "Léa"},          {"Çelik", "Yıldız"}, {"Weiß", "Jürgen"},
                                   {"Braun", "Jörg", "jörg7"}};
        ClassListFixture fx;
        const QString path = MakeList(fx.home.Documents() + "/CM1/List1.orv", read, listPassword);
        if (!listPassword.isEmpty())
            fx.dialogs.actions << PswAnswers::Type(listPassword);
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));
        const int row = rowOf(fx, deleted);
        if (ticked)
            PupilTable::SetTicked(fx.table, row, true);
        PupilCommands(fx.table, ticked ? -1 : row, ticked ? 1 : 0).DeletePupils();
        const QString keptName = renamed ? "Weiss" : read[kept].name;
        if (renamed) {
            fx.dialogs.actions << ListAnswers::TypePupil(keptName, read[kept].firstName);
            PupilCommands(fx.table, rowNamed(fx, read[kept].name), 0).ModifyPupil();
        }
        QVERIFY(App::state().SomeThingHasChanged);
        QList<Pupil> chosen = read;
        chosen[deleted].psw = "own1";
        chosen[kept].psw = "own2";
        MakeList(path, chosen, listPassword);
        const QByteArray disk = ReadFile(path);
        if (replace)
            fx.boxes.answers << MessageBoxes::YesPressed;

        QCOMPARE(ListDocument::SaveBin(), replace);
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        const QString asked = kChangedOnDisk + "\n\nPupils whose new password would be lost by replacing the file: "
                              + read[deleted].firstName + " " + read[deleted].name;
        QCOMPARE(fx.boxes.dialogs[0].message, asked);
        if (!replace) {
            QCOMPARE(ReadFile(path), disk);
            QCOMPARE(shownPassword(fx, keptName), QString("-"));
            QVERIFY(!ListDocument::SaveBin());
            QCOMPARE(fx.boxes.dialogs.size(), 2);
            QCOMPARE(fx.boxes.dialogs[1].message, asked);
            QCOMPARE(ReadFile(path), disk);
            return;
        }
        QList<ClassListChanges::Pupil> expected;
        for (qsizetype i = 0; i < chosen.size(); ++i)
            if (i != deleted)
                expected.append({i == kept ? keptName : chosen[i].name, chosen[i].firstName, chosen[i].psw});
        QCOMPARE(sorted(PupilsOnDisk(path, listPassword)), sorted(expected));
        QCOMPARE(shownPassword(fx, keptName), QString("own2"));
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(sorted(PupilsOnDisk(path, listPassword)), sorted(expected));
    }

    // A password a pupil chose is kept by a replace whatever else another
    // program changed in the file; the box tells the other changes alone.
    void passwordChosenBesideOtherChanges_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("change");
        for (const QString& password : {QString(), QString("alpha")})
            for (auto it = kTold.cbegin(); it != kTold.cend(); ++it)
                QTest::addRow("%s, %s", qPrintable(it.key()), password.isEmpty() ? "public" : "private")
                    << password << it.key();
    }
    void passwordChosenBesideOtherChanges()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, change);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QList<Pupil> pupils = changedElsewhere(kPupils, change);
        pupils[0].psw = "lilas";
        MakeList(path, pupils, listPassword);
        edit(fx);
        fx.boxes.answers << MessageBoxes::YesPressed;

        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + kTold[change]);
        QCOMPARE(
            PupilsOnDisk(path, listPassword),
            (QList<ClassListChanges::Pupil>{
                {"Martin", "Zoé", "lilas"}, {"Dupont", "Anna", "rose"}, {"Petit", "Paul", "-"}, {"Roux", "Néo", "-"}}));
        QCOMPARE(shownPassword(fx, "Martin"), QString("lilas"));
    }

    // Any other change on disk is asked about before anything is written:
    // keeping the file leaves it byte for byte and the list unsaved;
    // replacing it writes the open list. Keeping is the default, but for a
    // damaged file, one too large to be a list or a FIFO in its place, which
    // the box tells and only a replace makes a list again (a FIFO is never
    // opened: replaced by the list's file).
    void otherChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("replace");
        // A private list hit after its first 16 bytes (HitPrivateList).
        const QStringList privateHits{"random after byte 16", "password field changed"};
        for (const char* change :
             {"pupil removed", "pupil added", "pupil renamed", "password changed", "made private",
              "list password changed", "damaged", "last 5 bytes cut", "bytes after the header", "random after byte 16",
              "password field changed", "file gone", "file too large", "FIFO at its name"}) {
            for (const bool replace : {false, true}) {
                const QString name = QString("%1, %2").arg(change, replace ? "replaced" : "kept");
                if (!privateHits.contains(change))
                    QTest::newRow(qPrintable(name)) << QString() << QString(change) << replace;
                if (QString(change) != "made private")
                    QTest::newRow(qPrintable(name + ", private")) << "alpha" << QString(change) << replace;
            }
        }
    }
    void otherChangesAreAskedAbout()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, change);
        QFETCH(bool, replace);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        const QList<Pupil> pupils = changedElsewhere(kPupils, change);
        QString password = listPassword;
        if (change == "made private" || change == "list password changed")
            password = "beta";
        if (change == "damaged")
            WriteFile(path, ReadFile(path).left(20));
        else if (change == "last 5 bytes cut")
            WriteFile(path, ReadFile(path).chopped(5));
        else if (change == "bytes after the header")
            WriteFile(path, ReadFile(path).left(12) + QByteArray(40, '\xA5'));
        else if (change == "random after byte 16" || change == "password field changed")
            WriteFile(path, HitPrivateList(ReadFile(path), change));
        else if (change == "file gone")
            QFile::remove(path);
        else if (kNoFile.contains(change))
            putNoFile(path, change);
        else
            MakeList(path, pupils, password);
        // What no list is, is never read (a FIFO would hold the test).
        const bool noFile = kNoFile.contains(change);
        const QByteArray disk = noFile ? QByteArray() : ReadFile(path);
        const struct stat found = entryAt(path);
        edit(fx);
        const QByteArray open = openListBytes();
        fx.boxes.answers << (replace ? MessageBoxes::YesPressed : MessageBoxes::CancelPressed);

        QCOMPARE(ListDocument::SaveBin(), replace);
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        const MessageBoxes::DialogContent& box = fx.boxes.dialogs[0];
        QCOMPARE(box.title, QString("Warning !"));
        // What changed is told where the file still reads under the list
        // password, and a damage where it reads under none.
        const bool damaged = kDamages.contains(change) || noFile;
        const QString told = kDamages.contains(change) ? kDamaged
                             : noFile                  ? kNoFile.value(change)
                                                       : kTold.value(change);
        QCOMPARE(box.message, told.isEmpty() ? kChangedOnDisk : kChangedOnDisk + "\n\n" + told);
        QCOMPARE(box.explanation, QString("Keep the file on disk and do not save, or replace it with the open list?"));
        QCOMPARE(box.action, QString("Replace"));
        QCOMPARE(box.cancel, QString("Keep the file"));
        QVERIFY(box.alternate.isEmpty());
        QCOMPARE(box.cancelIsDefault, !damaged);
        QVERIFY(fx.boxes.shown.isEmpty());
        if (noFile && !replace) {
            const struct stat kept = entryAt(path);
            QCOMPARE(kept.st_ino, found.st_ino);
            QCOMPARE(kept.st_mode, found.st_mode);
            QCOMPARE(kept.st_size, found.st_size);
        } else {
            QCOMPARE(ReadFile(path), replace ? open : disk);
        }
        QCOMPARE(App::state().SomeThingHasChanged, !replace);
        QCOMPARE(AListModule::state().MyRecord.size(), 4);

        // Once replaced, the file is this program's again: no more question.
        if (replace) {
            fx.AddPupil("Blanc", "Léo");
            QVERIFY(ListDocument::SaveBin());
            QCOMPARE(fx.boxes.dialogs.size(), 1);
        }
    }

    // Two pupils of one name are told apart by their passwords and their
    // order among themselves, wherever others were removed or added around
    // them: the box counts only what changed.
    void namesakesAreCountedAsThemselves_data()
    {
        QTest::addColumn<QList<Pupil>>("read");
        QTest::addColumn<QList<Pupil>>("onDisk");
        QTest::addColumn<QString>("told");
        const Pupil x{"Blanc", "Léo", "-"};
        const Pupil m1{"Dupont", "Marie", "lys"};
        const Pupil m2{"Dupont", "Marie", "-"};
        const Pupil r{"Roux", "Lou", "-"};
        QTest::newRow("removed before them") << QList<Pupil>{x, m1, m2} << QList<Pupil>{m1, m2} << "Pupils removed: 1";
        QTest::newRow("removed before another and them")
            << QList<Pupil>{x, r, m1, m2} << QList<Pupil>{r, m1, m2} << "Pupils removed: 1";
        QTest::newRow("removed before them, added after")
            << QList<Pupil>{x, m1, m2} << QList<Pupil>{m1, m2, r} << "Pupils added: 1\nPupils removed: 1";
    }
    void namesakesAreCountedAsThemselves()
    {
        QFETCH(QList<Pupil>, read);
        QFETCH(QList<Pupil>, onDisk);
        QFETCH(QString, told);
        ClassListFixture fx;
        const QString path = MakeList(fx.home.Documents() + "/CM1/List1.orv", read);
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));
        MakeList(path, onDisk);
        edit(fx);

        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + told);
    }

    // Two pupils of one name swapped places in the file, as another program
    // moved one ahead; the teacher added a pupil. Namesakes are told apart
    // by their passwords and by how their names are written: a first
    // password one of them chose there is his, kept without a question; a
    // swap of names written in other letter case is no change, and her pupil
    // is saved. Where passwords do not tell them apart (one's changed there
    // beside a first one chosen), the question names them once, and
    // "Replace" writes her list as it is, no password given to another.
    void namesakesThatSwappedPlaces_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QList<Pupil>>("read");
        QTest::addColumn<QList<Pupil>>("onDisk");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QList<Pupil>>("saved");
        const Pupil none{"Garçon", "Françoise", "-"};
        const Pupil b1{"Garçon", "Françoise", "b1"};
        const Pupil martin{"Martin", "Paul", "-"};
        const Pupil capitals{"MARTIN", "Paul", "-"};
        const Pupil martinA1{"Martin", "Paul", "a1"};
        const Pupil capitalsB1{"MARTIN", "Paul", "b1"};
        const QString namesakes = "Pupils of the same name whose new password would be lost by replacing the file, "
                                  "as it cannot be told which of them chose it: Françoise Garçon";
        for (const QString& password : {QString(), QString("alpha")}) {
            const char* list = password.isEmpty() ? "public" : "private";
            QTest::addRow("%s, the first chose a password after a swap", list)
                << password << QList<Pupil>{none, b1} << QList<Pupil>{b1, {"Garçon", "Françoise", "c0"}} << QString()
                << QList<Pupil>{{"Garçon", "Françoise", "c0"}, b1};
            QTest::addRow("%s, names in other letter case swapped", list)
                << password << QList<Pupil>{martin, capitals} << QList<Pupil>{capitals, martin} << QString()
                << QList<Pupil>{martin, capitals};
            QTest::addRow("%s, names in other letter case swapped, with passwords", list)
                << password << QList<Pupil>{martinA1, capitalsB1} << QList<Pupil>{capitalsB1, martinA1} << QString()
                << QList<Pupil>{martinA1, capitalsB1};
            QTest::addRow("%s, a password changed beside one chosen", list)
                << password << QList<Pupil>{none, b1}
                << QList<Pupil>{{"Garçon", "Françoise", "b2"}, {"Garçon", "Françoise", "c0"}}
                << "Pupil passwords changed: 1\n" + namesakes << QList<Pupil>{none, b1};
        }
    }
    void namesakesThatSwappedPlaces()
    {
        QFETCH(QString, listPassword);
        QFETCH(QList<Pupil>, read);
        QFETCH(QList<Pupil>, onDisk);
        QFETCH(QString, told);
        QFETCH(QList<Pupil>, saved);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword, read);
        QVERIFY(!path.isEmpty());
        MakeList(path, onDisk, listPassword);
        edit(fx);
        if (!told.isEmpty())
            fx.boxes.answers << MessageBoxes::YesPressed;

        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + told);
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : saved + QList<Pupil>{{"Roux", "Néo", "-"}})
            expected.append({p.name, p.firstName, p.psw});
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
        QVERIFY(!App::state().SomeThingHasChanged);
        fx.AddPupil("Blanc", "Léo");
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), told.isEmpty() ? 0 : 1);
    }

    // While another program holds the class list's lock past the wait, the
    // save is refused with a word and the file stays as it was.
    void saveWhileTheListIsBusy()
    {
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        const QByteArray disk = ReadFile(path);
        edit(fx);
        std::optional<ClassListLock> other(std::in_place, path, 0);
        QCOMPARE(other->Taken(), ClassListLock::Status::Held);
        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(fx.boxes.Texts(), QStringList{"Another program is writing a class list file of this folder: the list "
                                               "is not saved. Save it again in a moment."});
        QCOMPARE(ReadFile(path), disk);
        QVERIFY(App::state().SomeThingHasChanged);
        other.reset();
        QVERIFY(ListDocument::SaveBin());
    }

    // A list of a name as long as a file name may be is saved, under its
    // lock (another program's lock keeps it from the file), and leaves
    // nothing beside it.
    void longNameSavedUnderItsLock_data() { LongNameRows(); }
    void longNameSavedUnderItsLock()
    {
        QFETCH(int, bytes);
        QFETCH(bool, accented);
        ClassListFixture fx;
        const QString folder = fx.home.Documents() + "/CM1";
        const QString path = MakeList(folder + "/" + LongListName(bytes, accented), kPupils);
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));
        const QByteArray disk = ReadFile(path);
        edit(fx);
        std::optional<ClassListLock> other(std::in_place, path, 0);
        QCOMPARE(other->Taken(), ClassListLock::Status::Held);
        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(fx.boxes.Texts(), QStringList{AListModule::state().StrListBusy});
        QCOMPARE(ReadFile(path), disk);
        other.reset();
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(PupilsOnDisk(path, QString()).size(), 4);
        // Nothing is left beside it but its lock file.
        const QString name = QFileInfo(path).fileName();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({QFile::decodeName(FileNames::LockName(QFile::encodeName(name))), name}));
    }

    // The caution box as the teacher sees it, in each language, telling
    // another program's change and naming the pupil whose password a replace
    // would lose: Return keeps the file on disk.
    void cautionBoxKeepsTheFileByDefault_data() { LanguageRows(); }
    void cautionBoxKeepsTheFileByDefault()
    {
        QFETCH(int, langage);
        ClassListFixture fx(langage);
        const QString path = openList(fx, QString());
        // The teacher deleted Zoé, who chose a password meanwhile; another
        // program removed Anna.
        PupilCommands(fx.table, rowOf(fx, 0), 0).DeletePupils();
        MakeList(path, {{"Martin", "Zoé", "lilas"}, kPupils[2]});
        const QByteArray disk = ReadFile(path);
        RealBox box(QStringLiteral("classlist-changed-on-disk-%1").arg(langage));
        const bool saved = ListDocument::SaveBin();
        QVERIFY(box.seen);
        const AListModule::State& t = AListModule::state();
        QCOMPARE(box.text,
                 t.StrChangedOnDisk + "\n\n" + t.StrDiskRemoved + "1\n" + t.StrDiskPasswordsLost + "Zoé Martin");
        QCOMPARE(box.explanation, t.StrChangedOnDiskChoice);
        QCOMPARE(box.captions, QStringList({t.StrReplaceFile, t.StrKeepFile}));
        QCOMPARE(box.defaultCaption, t.StrKeepFile);
        QVERIFY(!saved);
        QCOMPARE(ReadFile(path), disk);
    }

    // A private list hit after its first 16 bytes, its counts in clear no
    // longer fitting it, as the teacher sees the save's question in each
    // language: told damaged, and Return replaces it with the open list.
    void damagedPrivateFileIsReplacedByDefault_data() { LanguageRows(); }
    void damagedPrivateFileIsReplacedByDefault()
    {
        QFETCH(int, langage);
        ClassListFixture fx(langage);
        const QString path = openList(fx, "alpha");
        WriteFile(path, HitPrivateList(ReadFile(path), "random after byte 16"));
        edit(fx);
        const QByteArray open = openListBytes();
        RealBox box(QStringLiteral("classlist-damaged-on-disk-%1").arg(langage));
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(box.seen);
        const AListModule::State& t = AListModule::state();
        QCOMPARE(box.text, t.StrChangedOnDisk + "\n\n" + t.StrDiskDamaged);
        QCOMPARE(box.captions, QStringList({t.StrReplaceFile, t.StrKeepFile}));
        QCOMPARE(box.defaultCaption, t.StrReplaceFile);
        QCOMPARE(ReadFile(path), open);
    }

    // The box naming namesakes whose passwords do not tell them apart, in
    // each language: Return keeps the file on disk.
    void namesakesNotToldApartBox_data() { LanguageRows(); }
    void namesakesNotToldApartBox()
    {
        QFETCH(int, langage);
        ClassListFixture fx(langage);
        const QString path = openList(fx, QString(), {{"Garçon", "Françoise", "-"}, {"Garçon", "Françoise", "b1"}});
        QVERIFY(!path.isEmpty());
        MakeList(path, {{"Garçon", "Françoise", "b2"}, {"Garçon", "Françoise", "c0"}});
        const QByteArray disk = ReadFile(path);
        edit(fx);
        RealBox box(QStringLiteral("classlist-namesakes-not-told-apart-%1").arg(langage));
        const bool saved = ListDocument::SaveBin();
        QVERIFY(box.seen);
        const AListModule::State& t = AListModule::state();
        QCOMPARE(box.text, t.StrChangedOnDisk + "\n\n" + t.StrDiskPasswords + "1\n" + t.StrDiskNamesakesLost
                               + "Françoise Garçon");
        QCOMPARE(box.defaultCaption, t.StrKeepFile);
        QVERIFY(!saved);
        QCOMPARE(ReadFile(path), disk);
    }

    // Where no list stands at its name any more (a file padded past any
    // list's size, a FIFO), the caution box says what stands there, in each
    // language, and Return replaces it: the list is written whole again and
    // the class goes on.
    void noListAtItsNameIsReplacedByDefault_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("change");
        const char* const names[] = {"en", "fr", "de"};
        for (int langage = 0; langage < 3; ++langage)
            for (const char* change : {"file too large", "FIFO at its name"})
                QTest::addRow("%s, %s", names[langage], change) << langage << QString(change);
    }
    void noListAtItsNameIsReplacedByDefault()
    {
        QFETCH(int, langage);
        QFETCH(QString, change);
        ClassListFixture fx(langage);
        const QString path = openList(fx, QString());
        putNoFile(path, change);
        edit(fx);
        const bool fifo = change == "FIFO at its name";
        RealBox box(
            QStringLiteral("classlist-no-list-at-its-name-%1-%2").arg(fifo ? "fifo" : "too-large").arg(langage));
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(box.seen);
        QCOMPARE(box.texts.size(), 1);
        const AListModule::State& t = AListModule::state();
        QCOMPARE(box.text, t.StrChangedOnDisk + "\n\n" + (fifo ? t.StrDiskSpecial : t.StrDiskTooLarge));
        QCOMPARE(box.captions, QStringList({t.StrReplaceFile, t.StrKeepFile}));
        QCOMPARE(box.defaultCaption, t.StrReplaceFile);
        QCOMPARE(PupilsOnDisk(path, QString()), ClassListChanges::Pupils(AListModule::state().MyRecord));
        QVERIFY(!App::state().SomeThingHasChanged);
    }

    // The program killed in the middle of the save leaves the file as the
    // other program wrote it; the next save takes the password in.
    void killDuringTheSaveLeavesTheOldFile()
    {
        ClassListFixture fx;
        const QString path = openList(fx, "alpha");
        QList<Pupil> exercise = kPupils;
        exercise[0].psw = "lilas";
        MakeList(path, exercise, "alpha");
        const QByteArray disk = ReadFile(path);
        edit(fx);
        QVERIFY(KillDuringWrite(rlim_t(disk.size() / 2), [] { ListDocument::SaveBin(); }));
        QCOMPARE(ReadFile(path), disk);

        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(PupilsOnDisk(path, "alpha").size(), 4);
        QCOMPARE(PupilsOnDisk(path, "alpha").value(0).password, QString("lilas"));
    }

    // Whatever stands at the name of the lock file of an earlier build
    // (".NAME.lock": a FIFO, a link, a folder, another account's file the
    // teacher may not open, a hard link to a private file) neither refuses
    // nor holds up the save (its lock is taken at the first try). What stands
    // at the lock file's name and cannot be taken for it refuses the save
    // with a box that names it, what it is and whose (FileErrors::Text): at
    // once (no second try), but for another account's file
    // made just now, which may be a lock file in the making and is waited
    // for (until the wait, or its making's time, runs out). The list is not written without its lock. Either is left
    // exactly as it was. Saved by another account than the one that made the entries where the tests may switch.
    void entryAtALockNameIsLeftAlone_data() { LockEntryRows(); }
    void entryAtALockNameIsLeftAlone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        const bool elsewhere = OtherAccountReason().isEmpty();
        if (entry == "another account's file" && !elsewhere)
            QSKIP(qPrintable(OtherAccountReason()));
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        const QByteArray disk = ReadFile(path);
        edit(fx);
        const QString folder = QFileInfo(path).absolutePath();
        OpenToEveryone(folder);
        const QString lockPath = folder + "/" + name;
        QVERIFY(MakeOddEntry(entry, lockPath));
        const QString entryBefore = EntryState(lockPath);
        const QString privateBefore = EntryState(folder + "/private");
        const bool waited = entry == "another account's file";
        const auto save = [&] {
            const int sleeps = ThreadSleeps();
            if (refused)
                return !ListDocument::SaveBin() && (waited || ThreadSleeps() == sleeps)
                       && fx.boxes.Texts()
                              == QStringList{"List1.orv: " + FileErrors::Text(FileErrors::LockFileRefused, lockPath)};
            return ListDocument::SaveBin() && ThreadSleeps() == sleeps && fx.boxes.shown.isEmpty();
        };
        if (elsewhere)
            QCOMPARE(AsOtherAccount(save), std::optional<bool>(true));
        else
            QVERIFY(save());
        if (refused)
            QCOMPARE(ReadFile(path), disk);
        else
            QCOMPARE(PupilsOnDisk(path, QString()).size(), 4);
        QCOMPARE(EntryState(lockPath), entryBefore);
        QCOMPARE(EntryState(folder + "/private"), privateBefore);
    }

    // While the save waits for the lock that another program holds, the
    // window shows the wait cursor, set before the wait; once the save is
    // done, the cursor is back.
    void waitCursorWhileWaiting()
    {
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        edit(fx);
        CursorWhileWaiting other(path);
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(other.Shown(), std::optional<int>(Qt::WaitCursor));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(PupilsOnDisk(path, QString()).size(), 4);
    }

    // No box is shown while the lock is held: the box of a failed write and
    // the question about another program's change come once it is let go.
    void noBoxUnderTheLock()
    {
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        edit(fx);
        LockLookingBoxes boxes(path);
        {
            FileSizeLimit limit(16);
            QVERIFY(!ListDocument::SaveBin());
        }
        MakeList(path, kPupils.mid(1));
        boxes.answers = {MessageBoxes::CancelPressed};
        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(boxes.Texts(), QStringList{"List1.orv: Unknown error I/O  (-10027)."});
        QCOMPARE(boxes.dialogs.size(), 1);
        QCOMPARE(boxes.lockFree, QList<bool>({true, true}));
    }

    // A list reached through a chain of links is saved where it is, under
    // the lock of the file itself: the links stay links, and a program
    // holding the list's lock by its real path keeps the save waiting.
    void saveThroughAChainOfLinks()
    {
        ClassListFixture fx;
        const QString real = MakeList(fx.home.Documents() + "/CM1/List1.orv", kPupils, QString());
        const QString link = fx.home.Documents() + "/Link.orv";
        const QString chain = fx.home.Documents() + "/Chain.orv";
        QVERIFY(QFile::link(real, link));
        QVERIFY(QFile::link(link, chain));
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(chain));
        edit(fx);
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(PupilsOnDisk(real, QString()).size(), 4);
        QCOMPARE(QFileInfo(chain).symLinkTarget(), link);
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QVERIFY(fx.boxes.shown.isEmpty());

        fx.AddPupil("Blanc", "Léo");
        App::state().SomeThingHasChanged = true;
        const ClassListLock other(real, 0);
        QCOMPARE(other.Taken(), ClassListLock::Status::Held);
        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(fx.boxes.Texts(), QStringList{AListModule::state().StrListBusy});
        QCOMPARE(PupilsOnDisk(real, QString()).size(), 4);
    }

    // A list the teacher may not replace is not replaced; the box names
    // what refuses: the file when the file does (read-only), the folder
    // when the folder does: one he may not write, or one whose sticky bit
    // lets each account replace only its own files (a list a pupil owns
    // once he stored his password), with the advice to take the bit off
    // only where no account but the folder's owner and group may write
    // there (by its mode and its access list). Saved by another account
    // than the file's and folder's where the tests may switch (root is
    // refused nothing).
    void accessRefusedNamesWhatRefuses_data() { AccessRefusedRows(); }
    void accessRefusedNamesWhatRefuses()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(QByteArray, folderAcl);
        QFETCH(int, refuser);
        if (!OtherAccountReason().isEmpty())
            QSKIP(qPrintable(OtherAccountReason()));
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        const QByteArray disk = ReadFile(path);
        edit(fx);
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
        const QMap<int, QString> texts{
            {int(FileErrors::Refuser::File), "Access denied. Adjust the access rights of the file " + path},
            {int(FileErrors::Refuser::Folder), "Access denied. Adjust your access right in folder " + folder},
            {int(FileErrors::Refuser::StickyFolder),
             "Access denied by the folder " + folder
                 + ": it is sticky, so each account may replace only its own files there, and this file belongs to "
                   "another account. Only the folder's owner and group may write in it: ask the administrator to "
                   "take the sticky bit off the folder (chmod -t), as in the class folder the README sets up."},
            {int(FileErrors::Refuser::StickyOpenFolder),
             "Access denied by the folder " + folder
                 + ": it is sticky, so each account may replace only its own files there, and this file belongs to "
                   "another account. Accounts other than the folder's owner and group may write in it too, so it "
                   "must stay sticky: ask the administrator for a class folder set up as the README says (a group "
                   "of the class's own, chmod 2770, not sticky) and save the file there instead."}};
        const QString told = "List1.orv: " + texts[refuser];
        const auto save = [&] {
            return !ListDocument::SaveBin() && fx.boxes.Texts() == QStringList{told} && ReadFile(path) == disk;
        };
        QCOMPARE(AsOtherAccount(save), std::optional<bool>(true));
        QCOMPARE(ReadFile(path), disk);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), fileMode);
    }

    // The hidden copy a save killed in its write left beside the list is
    // removed by a save once it is old (until then it may be a write under
    // way on another computer sharing the folder), at its first look through
    // the folder ten minutes after the last one; nothing else in the folder
    // is touched: not a teacher's copy, another list's or another program's
    // temporary file, nor a copy of the earlier build's shape.
    void killedSaveLeavesNoCopyBehind()
    {
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList others = BesideAList();
        for (const QString& name : others)
            QVERIFY(!WriteFile(folder + "/" + name, name.toUtf8()).isEmpty());
        edit(fx);
        const auto entries = [&folder] {
            QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            names.sort();
            return names;
        };
        const QStringList before = entries();
        QVERIFY(KillDuringWrite(rlim_t(ReadFile(path).size() / 2), [] { ListDocument::SaveBin(); }));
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
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(entries(), expected);
        QVERIFY(WrittenAgo(folder + "/" + killed[0], FileNames::kLeftoverSeconds));
        MoveLeftoverClock(FileNames::kLeftoverSeconds);
        QVERIFY(ListDocument::SaveBin());
        expected.removeOne(killed[0]);
        QCOMPARE(entries(), expected);
        for (const QString& name : others)
            QCOMPARE(ReadFile(folder + "/" + name), name.toUtf8());
    }

    void saveReplacedRightAfterItsRename_data() { tookItsPlaceRows(); }
    // Another program's write may take the place of a save's file right
    // after its rename. Where that file holds what the save wrote (a copy,
    // or the save with a password stored over it), the save landed: it is
    // told written, and its own pupils and passwords are no other program's
    // change: the next save asks nothing and keeps them and the password.
    // Otherwise the save is told not written; where that file holds the list
    // as read with a password stored, the next save takes it in as ever;
    // anything else is asked about.
    void saveReplacedRightAfterItsRename()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, tookItsPlace);
        QFETCH(QString, asked);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        edit(fx);
        afterRename = [&] { replace(path, tookItsPlace, ReadFile(path), listPassword); };
        const bool landed = tookItsPlace.startsWith("save");
        QCOMPARE(ListDocument::SaveBin(), landed);
        QVERIFY(!afterRename);
        QCOMPARE(fx.boxes.Texts(),
                 landed ? QStringList() : QStringList{"List1.orv: Not written: another entry took its place"});
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(App::state().SomeThingHasChanged, !landed);
        const QByteArray disk = ReadFile(path);

        fx.AddPupil("Blanc", "Léo");
        QCOMPARE(ListDocument::SaveBin(), asked.isEmpty());
        if (!asked.isEmpty()) {
            QCOMPARE(fx.boxes.dialogs.size(), 1);
            QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + asked);
            QCOMPARE(ReadFile(path), disk);
            return;
        }
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(fx.boxes.shown.size(), landed ? 0 : 1);
        const QString password = tookItsPlace == "save" ? "-" : "lilas";
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : kSaved + QList<Pupil>{{"Blanc", "Léo", "-"}})
            expected.append({p.name, p.firstName, p.psw});
        expected[0].password = password;
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
        QCOMPARE(shownPassword(fx, "Martin"), password);
    }

    // A save's write whose rename was done, then a copy of it took its place
    // (a tool that keeps folders in step), and every read of the file after
    // it met a stale handle, as the client of a network file system answers
    // for a file replaced on the server: no read showed that the file no
    // longer holds the save, which landed. It is told written, nothing is
    // asked, then or at the next save.
    void landedSaveReadStaleEveryTime_data() { ListPasswordRows(); }
    void landedSaveReadStaleEveryTime()
    {
        QFETCH(QString, listPassword);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        edit(fx);
        int stale = 0;
        std::function<void()> copied = [&] {
            ++stale;
            replace(path, "save", ReadFile(path), listPassword);
            whileRead = copied;
        };
        afterRename = [&] {
            replace(path, "save", ReadFile(path), listPassword);
            whileRead = copied;
        };
        const bool saved = ListDocument::SaveBin();
        whileRead = {};
        QVERIFY(!afterRename);
        QVERIFY(stale >= 3);
        QVERIFY(saved);
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(!App::state().SomeThingHasChanged);
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : kSaved)
            expected.append({p.name, p.firstName, p.psw});
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);

        fx.AddPupil("Blanc", "Léo");
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        expected.append({"Blanc", "Léo", "-"});
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
    }

    // Another program's write takes the place of a save's file right after
    // its rename and is replaced again while the save reads it: the lock is
    // found lost and the save runs again. A file holding what the save
    // wrote (a copy, or the save with a password stored over it) is the
    // save's own write: written, nothing asked, the password kept, and the
    // next save asks nothing either. The list as read with a password
    // stored is taken in as ever, anything else asked about.
    void saveReplacedAgainWhileRead_data() { tookItsPlaceRows(); }
    void saveReplacedAgainWhileRead()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, tookItsPlace);
        QFETCH(QString, asked);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        edit(fx);
        QByteArray written;
        afterRename = [&] {
            written = ReadFile(path);
            replace(path, tookItsPlace, written, listPassword);
            whileRead = [&] { replace(path, tookItsPlace, written, listPassword); };
        };
        QCOMPARE(ListDocument::SaveBin(), asked.isEmpty());
        QVERIFY(!afterRename);
        QVERIFY(!whileRead);
        if (!asked.isEmpty()) {
            QCOMPARE(fx.boxes.dialogs.size(), 1);
            QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + asked);
            return;
        }
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        if (tookItsPlace == "save")
            QCOMPARE(ReadFile(path), written);
        const QString password = tookItsPlace == "save" ? "-" : "lilas";
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : kSaved)
            expected.append({p.name, p.firstName, p.psw});
        expected[0].password = password;
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
        QCOMPARE(shownPassword(fx, "Martin"), password);
        QVERIFY(!App::state().SomeThingHasChanged);

        fx.AddPupil("Blanc", "Léo");
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(PupilsOnDisk(path, listPassword).size(), 5);
    }

    // A program that takes no lock (an older build, a tool keeping folders
    // in step) writes the list again right after a save's rename, with the
    // save's pupil and one change of its own; or a copy of that takes its
    // place again while the save reads it. The file holds what the save
    // changed: it landed, told written; the next save asks about that
    // program's change alone, counting the save's pupil as hers.
    void saveRewrittenAtOnceWithAChangeIsWritten_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("againWhileRead");
        for (const QString& password : {QString(), QString("alpha")})
            for (const char* change : {"pupil added", "pupil removed", "password changed"})
                for (const bool again : {false, true})
                    QTest::addRow("%s, %s%s", password.isEmpty() ? "public" : "private", change,
                                  again ? ", replaced again while read" : "")
                        << password << QString(change) << again;
    }
    void saveRewrittenAtOnceWithAChangeIsWritten()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, change);
        QFETCH(bool, againWhileRead);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        edit(fx);
        const auto rewrite = [&] {
            const QString other = path + ".other";
            MakeList(other, changedElsewhere(kSaved, change), listPassword);
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
        };
        afterRename = [&] {
            rewrite();
            if (againWhileRead)
                whileRead = rewrite;
        };
        QVERIFY(ListDocument::SaveBin());
        QVERIFY(!afterRename);
        QVERIFY(!whileRead);
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(!App::state().SomeThingHasChanged);
        const QByteArray disk = ReadFile(path);

        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + kTold[change]);
        QCOMPARE(ReadFile(path), disk);
    }

    // The teacher erases Anna's password and saves; right after the rename a
    // program that takes no lock writes back the list as read (a tool
    // restoring its copy), alone or with a change of its own, or a copy of
    // that takes its place again while the save reads it. The file no longer
    // holds the erase: that write is not told written. Then, as for any
    // change undone, the list as read is saved over with no question (a
    // password stored there taken in), and a pupil added there is asked
    // about; Anna's old password is never kept unasked.
    void eraseUndoneAtOnceIsNotWritten_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("undone");
        QTest::addColumn<bool>("againWhileRead");
        for (const QString& password : {QString(), QString("alpha")})
            for (const char* undone : {"as read", "as read, pupil added", "as read, password stored"})
                for (const bool again : {false, true})
                    QTest::addRow("%s, %s%s", password.isEmpty() ? "public" : "private", undone,
                                  again ? ", replaced again while read" : "")
                        << password << QString(undone) << again;
    }
    void eraseUndoneAtOnceIsNotWritten()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, undone);
        QFETCH(bool, againWhileRead);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        const QByteArray read = ReadFile(path);
        PupilCommands(fx.table, rowNamed(fx, "Dupont"), 0).ErasePupilPasswords();
        QVERIFY(App::state().SomeThingHasChanged);
        QList<Pupil> restored = changedElsewhere(kPupils, undone.endsWith("pupil added") ? "pupil added" : "");
        if (undone.endsWith("password stored"))
            restored[0].psw = "lilas";
        const auto restore = [&] {
            const QString other = path + ".other";
            if (undone == "as read")
                WriteFile(other, read);
            else
                MakeList(other, restored, listPassword);
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
        };
        afterRename = [&] {
            restore();
            if (againWhileRead)
                whileRead = restore;
        };
        bool saved = ListDocument::SaveBin();
        QVERIFY(!afterRename);
        QVERIFY(!whileRead);
        if (!againWhileRead) {
            QVERIFY(!saved);
            QCOMPARE(fx.boxes.Texts(), QStringList{"List1.orv: Not written: another entry took its place"});
            QVERIFY(App::state().SomeThingHasChanged);
            saved = ListDocument::SaveBin();
        }
        const bool asked = undone.endsWith("pupil added");
        QCOMPARE(saved, !asked);
        QCOMPARE(fx.boxes.dialogs.size(), asked ? 1 : 0);
        QCOMPARE(App::state().SomeThingHasChanged, asked);
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : restored)
            expected.append({p.name, p.firstName, p.psw});
        if (asked) {
            QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + kTold["pupil added"]);
            QCOMPARE(PupilsOnDisk(path, listPassword), expected);
            return;
        }
        expected[1].password = "-";
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
        QCOMPARE(shownPassword(fx, "Dupont"), QString("-"));
    }

    // The teacher adds a pupil; another program wrote the same pupils and
    // passwords in another order, or removed one and added him back, maybe
    // with a first password chosen. The file holds what she last read: her
    // save goes over it with no question, as over a copy, keeping the
    // password chosen.
    void reorderedListIsSavedOver_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QList<Pupil>>("onDisk");
        QTest::addColumn<QString>("zoePassword");
        const QList<Pupil> reversed{kPupils[2], kPupils[1], kPupils[0]};
        const QList<Pupil> backAtTheEnd{kPupils[0], kPupils[2], kPupils[1]};
        QList<Pupil> chosen = reversed;
        chosen[2].psw = "lilas";
        for (const QString& password : {QString(), QString("alpha")}) {
            const char* list = password.isEmpty() ? "public" : "private";
            QTest::addRow("%s, reversed", list) << password << reversed << "-";
            QTest::addRow("%s, one removed and added back", list) << password << backAtTheEnd << "-";
            QTest::addRow("%s, reversed, a password chosen", list) << password << chosen << "lilas";
        }
    }
    void reorderedListIsSavedOver()
    {
        QFETCH(QString, listPassword);
        QFETCH(QList<Pupil>, onDisk);
        QFETCH(QString, zoePassword);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        MakeList(path, onDisk, listPassword);
        edit(fx);

        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        QVERIFY(!App::state().SomeThingHasChanged);
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : kSaved)
            expected.append({p.name, p.firstName, p.psw});
        expected[0].password = zoePassword;
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
        QCOMPARE(shownPassword(fx, "Martin"), zoePassword);
    }

    // The list holds Zoé and Pol. The teacher renames Pol to Paul; another
    // program adds a Paul, who chooses his first password there. Names tell
    // the pupils apart, so her Paul and the one added are one pupil: where
    // Pol had no password, "Replace" keeps the password Paul chose; where
    // Pol had one, which her Paul keeps, the question names Paul, whose new
    // password a replace would lose, and "Keep the file" keeps it.
    void renamedIntoNamesAddedElsewhere_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QString>("polPassword");
        for (const QString& password : {QString(), QString("alpha")})
            for (const QString& pol : {QString("-"), QString("pol1")})
                QTest::addRow("%s, Pol %s", password.isEmpty() ? "public" : "private",
                              pol == "-" ? "without a password" : "with a password")
                    << password << pol;
    }
    void renamedIntoNamesAddedElsewhere()
    {
        QFETCH(QString, listPassword);
        QFETCH(QString, polPassword);
        ClassListFixture fx;
        const Pupil zoe{"Martin", "Zoé", "-"};
        const Pupil pol{"Petit", "Pol", polPassword};
        const QString path = MakeList(fx.home.Documents() + "/CM1/List1.orv", {zoe, pol}, listPassword);
        if (!listPassword.isEmpty())
            fx.dialogs.actions << PswAnswers::Type(listPassword);
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));
        fx.dialogs.actions << ListAnswers::TypePupil("Petit", "Paul");
        PupilCommands(fx.table, rowNamed(fx, "Petit"), 0).ModifyPupil();
        MakeList(path, {zoe, pol, {"Petit", "Paul", "pp1"}}, listPassword);
        const QByteArray disk = ReadFile(path);
        const bool kept = polPassword == "-";
        if (kept)
            fx.boxes.answers << MessageBoxes::YesPressed;

        QCOMPARE(ListDocument::SaveBin(), kept);
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(
            fx.boxes.dialogs[0].message,
            kChangedOnDisk + "\n\nPupils added: 1"
                + (kept ? QString() : "\nPupils whose new password would be lost by replacing the file: Paul Petit"));
        if (!kept) {
            QCOMPARE(ReadFile(path), disk);
            return;
        }
        QCOMPARE(PupilsOnDisk(path, listPassword),
                 (QList<ClassListChanges::Pupil>{{"Martin", "Zoé", "-"}, {"Petit", "Paul", "pp1"}}));
        QCOMPARE(shownPassword(fx, "Petit"), QString("pp1"));
    }

    // A tool keeping folders in step replaces the list with a copy of itself
    // while each run of a save reads it: no read tells what the file holds,
    // so nothing is asked; the save is refused saying why, and the file is
    // left as it was. Once the copies stop, the copy is saved over without a
    // question, as a list no one changed.
    void listReplacedByCopiesOfItself_data() { ListPasswordRows(); }
    void listReplacedByCopiesOfItself()
    {
        QFETCH(QString, listPassword);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        edit(fx);
        const QByteArray read = ReadFile(path);
        int copies = 0;
        std::function<void()> copied = [&] {
            ++copies;
            const QString other = path + ".copy";
            WriteFile(other, read);
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData());
            whileRead = copied;
        };
        whileRead = copied;
        const bool saved = ListDocument::SaveBin();
        whileRead = {};
        QVERIFY(!saved);
        QVERIFY(copies >= 2);
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(fx.boxes.Texts(), QStringList{"List1.orv: " + SabirBasic::state().StrLockLost});
        QCOMPARE(ReadFile(path), read);
        QVERIFY(App::state().SomeThingHasChanged);

        QVERIFY(ListDocument::SaveBin());
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(PupilsOnDisk(path, listPassword).size(), 4);
    }

    // A pupil another program renamed, who then chose his first password
    // there, is named in the question beside the changes: a replace would
    // give him his old name back, without it. Keeping the file (the
    // default) keeps it.
    void passwordChosenAfterARenameIsNamed_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<QList<Pupil>>("onDisk");
        QTest::addColumn<QString>("told");
        const QString lost = "Pupils whose new password would be lost by replacing the file: ";
        const Pupil zoe{"Martin", "Zoë", "lilas"};
        const Pupil paul{"Petit-Roux", "Paul", "iris"};
        QTest::newRow("first name changed")
            << QString() << QList<Pupil>{zoe, kPupils[1], kPupils[2]} << "Pupils renamed: 1\n" + lost + "Zoë Martin";
        QTest::newRow("name changed, private list") << "alpha" << QList<Pupil>{kPupils[0], kPupils[1], paul}
                                                    << "Pupils renamed: 1\n" + lost + "Paul Petit-Roux";
        QTest::newRow("renamed beside a removal") << QString() << QList<Pupil>{zoe, kPupils[2]}
                                                  << "Pupils removed: 1\nPupils renamed: 1\n" + lost + "Zoë Martin";
        QTest::newRow("two renamed, both chose") << "alpha" << QList<Pupil>{zoe, kPupils[1], paul}
                                                 << "Pupils renamed: 2\n" + lost + "Zoë Martin, Paul Petit-Roux";
        QTest::newRow("renamed and chose beside one who chose")
            << QString() << QList<Pupil>{zoe, kPupils[1], {"Petit", "Paul", "iris"}}
            << "Pupils renamed: 1\n" + lost + "Zoë Martin";
    }
    void passwordChosenAfterARenameIsNamed()
    {
        QFETCH(QString, listPassword);
        QFETCH(QList<Pupil>, onDisk);
        QFETCH(QString, told);
        ClassListFixture fx;
        const QString path = openList(fx, listPassword);
        QVERIFY(!path.isEmpty());
        MakeList(path, onDisk, listPassword);
        const QByteArray disk = ReadFile(path);
        edit(fx);

        QVERIFY(!ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + told);
        QCOMPARE(ReadFile(path), disk);
    }

    // The list holds Zoé. The teacher adds Paul Petit in her open list;
    // another program adds him too, and he chooses his first password there.
    // Her save asks about what that program changed ("Pupils added"), and
    // "Replace" keeps his password, as for a pupil she had before; the next
    // save asks nothing. Where names do not tell him apart (two of his names
    // added on one side), the question names him, and "Keep the file" (the
    // default) keeps it; "Replace" writes her list as it is.
    void pupilAddedOnBothSidesKeepsHisPassword_data()
    {
        QTest::addColumn<QString>("listPassword");
        QTest::addColumn<int>("addedHere");
        QTest::addColumn<QList<Pupil>>("onDisk");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QList<Pupil>>("saved");
        const QString lost = "\nPupils whose new password would be lost by replacing the file: Paul Petit";
        const Pupil zoe{"Martin", "Zoé", "-"};
        const Pupil paul{"Petit", "Paul", "-"};
        const Pupil chose{"Petit", "Paul", "pp1"};
        for (const QString& password : {QString(), QString("alpha")}) {
            const char* list = password.isEmpty() ? "public" : "private";
            QTest::addRow("%s, added on both sides", list)
                << password << 1 << QList<Pupil>{zoe, chose} << "Pupils added: 1" << true << QList<Pupil>{zoe, chose};
            QTest::addRow("%s, added on both sides, another added there", list)
                << password << 1 << QList<Pupil>{zoe, {"Blanc", "Léo", "-"}, chose} << "Pupils added: 2" << true
                << QList<Pupil>{zoe, chose};
            QTest::addRow("%s, added twice there, kept", list)
                << password << 1 << QList<Pupil>{zoe, chose, paul} << "Pupils added: 2" + lost << false
                << QList<Pupil>{zoe, chose, paul};
            QTest::addRow("%s, added twice here, replaced", list)
                << password << 2 << QList<Pupil>{zoe, chose} << "Pupils added: 1" + lost << true
                << QList<Pupil>{zoe, paul, paul};
        }
    }
    void pupilAddedOnBothSidesKeepsHisPassword()
    {
        QFETCH(QString, listPassword);
        QFETCH(int, addedHere);
        QFETCH(QList<Pupil>, onDisk);
        QFETCH(QString, told);
        QFETCH(bool, replace);
        QFETCH(QList<Pupil>, saved);
        ClassListFixture fx;
        const QString path = MakeList(fx.home.Documents() + "/CM1/List1.orv", {{"Martin", "Zoé"}}, listPassword);
        if (!listPassword.isEmpty())
            fx.dialogs.actions << PswAnswers::Type(listPassword);
        AListModule::state().Merge = false;
        QVERIFY(ListDocument::ReadBinData(path));
        for (int n = 0; n < addedHere; ++n)
            fx.AddPupil("Petit", "Paul");
        App::state().SomeThingHasChanged = true;
        MakeList(path, onDisk, listPassword);
        const QByteArray disk = ReadFile(path);
        if (replace)
            fx.boxes.answers << MessageBoxes::YesPressed;

        QCOMPARE(ListDocument::SaveBin(), replace);
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(fx.boxes.dialogs[0].message, kChangedOnDisk + "\n\n" + told);
        QList<ClassListChanges::Pupil> expected;
        for (const Pupil& p : saved)
            expected.append({p.name, p.firstName, p.psw});
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
        if (!replace) {
            QCOMPARE(ReadFile(path), disk);
            QCOMPARE(shownPassword(fx, "Petit"), QString("-"));
            return;
        }
        QCOMPARE(shownPassword(fx, "Petit"), expected[1].password);
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(ListDocument::SaveBin());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QCOMPARE(PupilsOnDisk(path, listPassword), expected);
    }

    // Save As over another file, or a list renamed since it was read (its
    // next save is a Save As), compares nothing.
    void saveAsElsewhereComparesNothing()
    {
        ClassListFixture fx;
        const QString path = openList(fx, QString());
        MakeList(path, kPupils.mid(1));
        edit(fx);
        const QString other = fx.home.Documents() + "/CM1/List2.orv";
        QVERIFY(ListDocument::SaveBinData(other));
        QVERIFY(fx.boxes.dialogs.isEmpty());
        QCOMPARE(PupilsOnDisk(other, QString()).size(), 4);
    }
};

QTEST_MAIN(TestListSaveChecks)
#include "tst_listsavechecks.moc"
