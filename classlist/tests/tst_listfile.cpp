// Opening, merging and saving the open list, driven through the commands.
#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/ListPrivacy.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/FileErrors.h"
#include "core/FileNames.h"
#include "core/OpenRecentModule_200.h"
#include "core/SabirBasic.h"
#include "testsupport/FullDisk.h"
#include "testsupport/PswAnswers.h"
#include "testsupport/RealBox.h"
#include "testsupport/TestLists.h"
#include "testsupport/TestSupport.h"
#include "widgets/PswDlg.h"
#include "widgets/RecentsMenu.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace classlist;

// AddressSanitizer reserves terabytes of address space: a limit on it cannot be tested there.
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature rather than through the
// __SANITIZE_ADDRESS__ macro that GCC defines; both paths set the same flag, which
// listTooLargeForMemoryIsAReadError checks to skip itself.
#define SUITE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// A class list file of these pupils, public or under password.
QString makeList(const QString& path, const QStringList& names, const QString& password = QString())
{
    // Each name becomes one record with the same given name "Prénom" and "-" as its third field.
    // An empty names list gives a file with no pupils, which mergingNoPupilKeepsTheChangedFlag
    // merges.
    QList<TRecord> records;
    for (const QString& name : names)
        records.append(TRecord::Make(name, "Prénom", "-"));
    // Lives until the file is written, so the key set just below stays within this function. The
    // tests rely on that: openPrivateFile makes Secret under "tulipe" after opening Mine under
    // "own", yet still expects HeldPassword to be "own" when the open fails.
    CryptModule::KeySnapshot keep;
    if (!password.isEmpty())
        CryptModule::KeyCiphers(password);
    // WriteFile gives back the path it wrote, so callers can open the result at once or pass it to
    // MergeFile.
    return WriteFile(path, ClassListFile::Write(records, !password.isEmpty()));
}

// Names in the order the records are held, which is the file's order. The shown table can differ:
// openPublicFile gets Martin, Dupont here but Dupont, Martin from ShownNames.
QStringList recordNames()
{
    QStringList names;
    for (const TRecord& r : AListModule::state().MyRecord)
        names << r.Name();
    return names;
}

// A public class list of count pupils with empty texts.
QByteArray emptyPupils(qint32 count)
{
    // The same three header words that damagedFilesChangeNothing_data uses for a public list, then
    // the pupil count, then count records of zeros. For count 2 that is 12 + 4 + 2 *
    // kPlainRecordBytes bytes.
    QByteArray bytes = QByteArray::fromHex("00000000 000000C8 12B9B0A1");
    BinaryStream(&bytes).WriteInt32(count);
    // The multiplication is done in qsizetype, so a count near kMostPupils times the record size
    // is never computed in int.
    bytes.append(qsizetype(count) * ClassListFile::kPlainRecordBytes, '\0');
    return bytes;
}

// While it lives, the process may take only `more` bytes of address space
// beyond what it holds.
class AddressSpaceLimit {
public:
    // The bytes held are the first field of /proc/self/statm, in pages, times the page size. For
    // example, 50000 pages of 4096 bytes give 204800000 bytes; the soft limit becomes that plus
    // more. If the read fails, the field is empty, toULongLong gives 0, and the limit is just
    // more.
    explicit AddressSpaceLimit(rlim_t more)
    {
        // The old limits are kept whole, so the destructor can put both back.
        getrlimit(RLIMIT_AS, &m_old);
        QFile statm("/proc/self/statm");
        statm.open(QIODevice::ReadOnly);
        const rlim_t held = statm.readAll().split(' ').value(0).toULongLong() * rlim_t(sysconf(_SC_PAGESIZE));
        rlimit limited = m_old;
        // Only the soft limit moves; the hard limit stays as it was, so the process may raise the
        // soft limit back again in the destructor.
        limited.rlim_cur = held + more;
        setrlimit(RLIMIT_AS, &limited);
    }
    // The limit must end before anything else allocates much. listTooLargeForMemoryIsAReadError
    // therefore scopes the object in a block around the open alone.
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_old); }
    // A copy would restore the same old limit a second time, possibly after a newer limit was set.
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    // Zeroed until getrlimit fills it in.
    rlimit m_old{};
};

// Merge is cleared before every read, so each open here replaces the open list (openPublicFile's
// Old Pupil is gone afterwards) whatever an earlier merge left in the flag.
void openFile(const QString& path)
{
    AListModule::state().Merge = false;
    ListDocument::ReadBinData(path);
}

} // namespace

// Each test builds its own ClassListFixture, with a private home, recorded boxes and scripted
// answers for the password and file dialogs. It then drives ListDocument's commands and checks the
// shared states of AListModule, ListDocument, App, CryptModule and OpenRecentModule_200.
class TestListFile : public QObject {
    Q_OBJECT
private slots:
    // Opening a public file replaces the open list and takes the file name without its extension.
    // It leaves the list unchanged and not enciphered, puts the path last among the recent files
    // and shows no box.
    void openPublicFile()
    {
        ClassListFixture fx;
        fx.AddPupil("Old", "Pupil");
        const QString path = makeList(fx.home.Documents() + "/Class 4B.orv", {"Martin", "Dupont"});
        openFile(path);
        QCOMPARE(recordNames(), QStringList({"Martin", "Dupont"}));
        QCOMPARE(fx.ShownNames(), QStringList({"Dupont", "Martin"}));
        const ListDocument::State& doc = ListDocument::state();
        QCOMPARE(doc.CurrentFileName, QString("Class 4B"));
        QCOMPARE(doc.STListName, QString("Class 4B"));
        QCOMPARE(doc.CurrentFileAbsolutePath, path);
        QVERIFY(!App::state().SomeThingHasChanged);
        QVERIFY(AListModule::state().AListIsOpen);
        QVERIFY(!AListModule::state().CryptageActif);
        QCOMPARE(OpenRecentModule_200::state().FilePathName.last(), path);
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // typed are the passwords entered in turn, answers what each retry box returns, and messages
    // the box texts expected. Three wrong entries consume only two answers: the third wrong
    // password ends with "Invalid password !" and asks nothing more.
    void openPrivateFile_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("opened");
        const QString bad = "This was a wrong password. Try again ?";
        const QString last = "This was a wrong password. Last chance, try again ?";
        QTest::newRow("right at once") << QStringList{"tulipe"} << QList<int>{} << QStringList{} << true;
        QTest::newRow("wrong wrong right")
            << QStringList{"a", "b", "tulipe"} << QList<int>{6, 6} << QStringList{bad, last} << true;
        QTest::newRow("wrong then no") << QStringList{"a"} << QList<int>{7} << QStringList{bad} << false;
        QTest::newRow("three wrong") << QStringList{"a", "b", "c"} << QList<int>{6, 6}
                                     << QStringList{bad, last, "Invalid password !"} << false;
        // No password typed stands for the dialog being cancelled; openPrivateFile then scripts a
        // Cancel instead.
        QTest::newRow("cancel") << QStringList{} << QList<int>{} << QStringList{} << false;
    }
    void openPrivateFile()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, opened);
        ClassListFixture fx;
        // The open list: private under its own password, with one pupil.
        const QString mine = makeList(fx.home.Documents() + "/Mine.orv", {"Mine"}, "own");
        // The dialog actions are consumed in order, so this first one answers the password dialog
        // for Mine.
        fx.dialogs.actions = {PswAnswers::Type("own")};
        openFile(mine);
        QVERIFY(AListModule::state().CryptageActif);

        const QString path = makeList(fx.home.Documents() + "/Secret.orv", {"Zoé", "Léa"}, "tulipe");
        for (const QString& t : typed)
            fx.dialogs.actions.append(PswAnswers::Type(t));
        if (typed.isEmpty())
            fx.dialogs.actions.append(PswAnswers::Cancel());
        fx.boxes.answers = answers;
        // Whatever happens to Secret, both lists are private, so CryptageActif stays set below.
        // The password, the records and the file name show which list is left open.
        openFile(path);

        QStringList shown;
        for (const auto& box : fx.boxes.shown)
            shown << box.text;
        QCOMPARE(shown, messages);
        for (const auto& box : fx.boxes.shown)
            QCOMPARE(box.title, QString("Error"));
        QVERIFY(AListModule::state().CryptageActif);
        QCOMPARE(recordNames(), opened ? QStringList({"Zoé", "Léa"}) : QStringList({"Mine"}));
        QCOMPARE(HeldPassword(), QString(opened ? "tulipe" : "own"));
        QCOMPARE(ListDocument::state().CurrentFileName, QString(opened ? "Secret" : "Mine"));
        // The password dialog's file field is hidden again in every row, success or not.
        QVERIFY(!PswDlg::Instance().STForFile->isVisibleTo(&PswDlg::Instance()));

        // The next save is enciphered under the password of the list now open.
        ListDocument::SaveBin();
        // Reopening what was just saved needs the password of the list left open. Its success
        // proves that SaveBin enciphered the file under that list's password, not under the one
        // last typed.
        fx.dialogs.actions = {PswAnswers::Type(opened ? "tulipe" : "own")};
        openFile(ListDocument::state().CurrentFileAbsolutePath);
        QCOMPARE(recordNames(), opened ? QStringList({"Zoé", "Léa"}) : QStringList({"Mine"}));
    }

    // The first two words match a public list, but the third differs from the one makeList and
    // emptyPupils write. The open is refused in one box titled "Read error.", and the kept pupil
    // stays.
    void wrongFormat()
    {
        ClassListFixture fx;
        fx.AddPupil("Kept", "Pupil");
        const QString path = WriteFile(fx.home.Documents() + "/bad.orv",
                                       QByteArray::fromHex("00000000 000000C8 00000000 00000000"));
        openFile(path);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("Wrong file format."));
        QCOMPARE(fx.boxes.shown[0].title, QString("Read error."));
        QCOMPARE(recordNames(), QStringList({"Kept"}));
    }

    // Each row breaks one part of the file: the count, the bytes behind it, the marker a private
    // list needs, or the pupil limit (one above kMostPupils, with empty records).
    void damagedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header = QByteArray::fromHex("00000000 000000C8 12B9B0A1");
        QTest::newRow("negative count") << header + QByteArray::fromHex("80000000");
        QTest::newRow("count past the end") << header + QByteArray::fromHex("00000003 00000001 41");
        QTest::newRow("truncated") << header + QByteArray::fromHex("00000001 00000005 4142");
        QTest::newRow("private without marker") << QByteArray::fromHex("00000001 000000C8 12B9B0A1 00000000");
        QTest::newRow("more pupils than a class") << emptyPupils(ClassListFile::kMostPupils + 1);
    }
    // The open list is private and marked changed beforehand. A damaged read must leave the
    // records, the cipher state, the password, the changed flag and the path exactly as they were,
    // and tell it in one box.
    void damagedFilesChangeNothing()
    {
        ClassListFixture fx;
        QFETCH(QByteArray, bytes);
        const QString mine = makeList(fx.home.Documents() + "/Mine.orv", {"Mine"}, "own");
        fx.dialogs.actions = {PswAnswers::Type("own")};
        openFile(mine);
        App::state().SomeThingHasChanged = true;
        openFile(WriteFile(fx.home.Documents() + "/damaged.orv", bytes));
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text,
                 QString("damaged.orv cannot be opened: the class list file is damaged. If the list is still "
                         "open in Orvantelline, save it there: that writes the file whole again. Otherwise put back "
                         "a copy of the file, if you kept one, or make the list again in Orvantelline."));
        QCOMPARE(recordNames(), QStringList({"Mine"}));
        QVERIFY(AListModule::state().CryptageActif);
        QCOMPARE(HeldPassword(), QString("own"));
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, mine);
    }

    // A private list hit after its first 16 bytes, opened by a teacher who
    // knows its password, her own list open: told damaged, no password
    // asked, where the counts it holds in clear no longer fit it; where only
    // its password field was hit, her password is refused as another
    // list's. Her list stays as it was. The boxes as she sees them in each
    // language, each answered by Return.
    void privateListHitAtItsStart_data()
    {
        // There are two rows per language, Langages::Count languages in all; the row names use the
        // language codes in names.
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("hit");
        QTest::addColumn<bool>("damaged");
        const char* const names[] = {"en", "fr", "de"};
        for (int langage = 0; langage < Langages::Count; ++langage) {
            QTest::addRow("%s, random after byte 16", names[langage]) << langage << "random after byte 16" << true;
            QTest::addRow("%s, password field changed", names[langage]) << langage << "password field changed" << false;
        }
    }
    void privateListHitAtItsStart()
    {
        QFETCH(int, langage);
        QFETCH(QString, hit);
        QFETCH(bool, damaged);
        ClassListFixture fx(langage);
        const QString mine = makeList(fx.home.Documents() + "/Mine.orv", {"Mine"}, "own");
        fx.dialogs.actions = {PswAnswers::Type("own")};
        openFile(mine);
        const QString path = makeList(fx.home.Documents() + "/Secret.orv", {"Zoé", "Léa"}, "tulipe");
        // HitPrivateList changes the bytes of Secret as the hit named in the row says, after it
        // was written under "tulipe".
        WriteFile(path, HitPrivateList(ReadFile(path), hit));
        if (!damaged)
            fx.dialogs.actions = {PswAnswers::Type("tulipe"), PswAnswers::Type("tulipe"), PswAnswers::Type("tulipe")};
        {
            // The box is named by outcome and language, and its texts are read inside the block.
            RealBox box(QStringLiteral("classlist-open-%1-%2").arg(damaged ? "damaged" : "wrong").arg(langage));
            openFile(path);
            const CryptModule::State& c = CryptModule::state();
            const QStringList told = damaged ? QStringList{SabirBasic::state().StrListDamaged.arg("Secret.orv")}
                                             : QStringList{c.StrBadPsw, c.StrBadPswLastChance, c.StrInvPsw};
            QCOMPARE(box.texts, told);
        }
        // The password dialog for Mine counts as one. A damaged file asks for nothing more; a
        // changed password field asks three more times.
        QCOMPARE(fx.dialogs.shown.size(), damaged ? 1 : 4);
        QCOMPARE(recordNames(), QStringList({"Mine"}));
        QCOMPARE(HeldPassword(), QString("own"));
        QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, mine);
    }

    // A path that is no class list file (from the open dialog, the desktop
    // or a second start) is refused at once (nothing read of it), the open
    // list as it was.
    void pathsThatAreNoFileChangeNothing_data()
    {
        // Every target is tried directly and through a symbolic link. Only the folder has its own
        // text; the others all read "Read error.".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        for (const QString link : {"", "link to "}) {
            QTest::newRow(qPrintable(link + "FIFO")) << link + "fifo.orv"
                                                     << "Read error.";
            QTest::newRow(qPrintable(link + "device")) << link + "zero.orv"
                                                       << "Read error.";
            QTest::newRow(qPrintable(link + "sparse 2 GB file")) << link + "sparse.orv"
                                                                 << "Read error.";
            QTest::newRow(qPrintable(link + "folder"))
                << link + "folder.orv"
                << "A folder, not a file, has this name: it can neither be read as a file nor replaced by one. Move "
                   "the folder elsewhere, or open the file where it is now, or save it under another name.";
        }
    }
    void pathsThatAreNoFileChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, told);
        ClassListFixture fx;
        const QString mine = makeList(fx.home.Documents() + "/Mine.orv", {"Mine"});
        openFile(mine);
        const QDir docs(fx.home.Documents());
        // The FIFO has no writer, so a blocking read of it would never return.
        QCOMPARE(::mkfifo(QFile::encodeName(docs.filePath("fifo.orv")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", docs.filePath("zero.orv")));
        QFile sparse(docs.filePath("sparse.orv"));
        // qint64(2) << 30 is 2147483648 bytes; resize makes the file that long without writing its
        // data.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
        sparse.close();
        QVERIFY(docs.mkdir("folder.orv"));
        // The links point at the four entries above, for the "link to" rows.
        for (const QString target : {"fifo.orv", "zero.orv", "sparse.orv", "folder.orv"})
            QVERIFY(QFile::link(docs.filePath(target), docs.filePath("link to " + target)));
        // BytesRead is negative where /proc/self/io cannot be read, so the check below could not
        // tell anything there.
        const qint64 before = BytesRead();
        QVERIFY2(before >= 0, "the kernel does not count the bytes read (/proc/self/io)");
        openFile(docs.filePath(name));
        // No more read than a list may hold: nothing of a device without end
        // or a 2 GB file. (A FIFO waited on would not come back at all.)
        const qint64 read = BytesRead() - before;
        // kMostFileBytes bounds what a refused path may cost: at most one whole list, never the 2
        // GB file or the endless device.
        QVERIFY2(read <= ClassListFile::kMostFileBytes, qPrintable(QString("%1 bytes read").arg(read)));
        QCOMPARE(fx.boxes.shown.size(), 1);
        // The box names the path as opened, so link rows show "link to …" and not the target.
        QCOMPARE(fx.boxes.shown[0].text, name + ": " + told);
        QCOMPARE(recordNames(), QStringList({"Mine"}));
        QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, mine);
    }

    // A list whose name a folder took since it was opened, opened again from
    // the recent files: the box says that a folder stands there and what to
    // do, in every language, whoever asks (root too, whom no right refuses);
    // the open list stays.
    void folderAtTheListsNameFromTheRecentFiles_data() { LanguageRows(); }
    // A real box is shown for each language. The only recent file here is List7.orv, removed after
    // the open and replaced by a folder of the same name.
    void folderAtTheListsNameFromTheRecentFiles()
    {
        QFETCH(int, langage);
        ClassListFixture fx(langage);
        const QString path = makeList(fx.home.Documents() + "/List7.orv", {"Mine"});
        openFile(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        RealBox box(QStringLiteral("classlist-folder-at-list-name-%1").arg(langage));
        OpenRecentModule_200::DoMenuRecents(0);
        QVERIFY(box.seen);
        QCOMPARE(box.texts.size(), 1);
        // The text is the file name, ": " and the FileErrors text for a folder at that name. The
        // title is the warning string with " !".
        QCOMPARE(box.text, "List7.orv: " + FileErrors::Text(FileErrors::FolderAtName));
        QCOMPARE(box.title, SabirBasic::state().Warning + " !");
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(recordNames(), QStringList({"Mine"}));
        QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, path);
    }

    // Room for the file, and for half of what its pupils' records take, or
    // for all of them but not for what the open list keeps beside them.
    void listTooLargeForMemoryIsAReadError_data()
    {
        // halves sets the room given beyond what the process holds, in halves of all the records'
        // size: 1 gives half, 2 gives all.
        QTest::addColumn<int>("halves");
        QTest::newRow("records do not fit") << 1;
        QTest::newRow("records fit, not what is kept beside them") << 2;
    }
    void listTooLargeForMemoryIsAReadError()
    {
#ifdef SUITE_ADDRESS_SANITIZER
        QSKIP("the address space cannot be limited under AddressSanitizer");
#endif
        QFETCH(int, halves);
        ClassListFixture fx;
        fx.AddPupil("Kept", "Pupil");
        // Exactly kMostPupils empty records, inside the limit that damagedFilesChangeNothing
        // exceeds by one, so only the memory limit can refuse it.
        const QString path = WriteFile(fx.home.Documents() + "/huge.orv", emptyPupils(ClassListFile::kMostPupils));
        {
            // The cast to rlim_t comes first, so the product cannot overflow int before the
            // division. For example, with halves 1 the room is kMostPupils * sizeof(TRecord) / 2.
            AddressSpaceLimit limit(rlim_t(ClassListFile::kMostPupils) * sizeof(TRecord) * halves / 2);
            openFile(path);
        }
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("huge.orv: Read error."));
        QCOMPARE(recordNames(), QStringList({"Kept"}));
        QCOMPARE(fx.ShownNames(), QStringList({"Kept"}));
    }

    // A list is private either because it was read from a private file, or because DoPublicPrivate
    // defined a password for it here.
    void mergePublicIntoPrivateKeepsItPrivate_data()
    {
        QTest::addColumn<bool>("openedFromFile");
        QTest::newRow("list opened from a private file") << true;
        QTest::newRow("list made private here") << false;
    }
    void mergePublicIntoPrivateKeepsItPrivate()
    {
        QFETCH(bool, openedFromFile);
        ClassListFixture fx;
        const QString mine = makeList(fx.home.Documents() + "/Mine.orv", {"Mine"}, "own");
        if (openedFromFile) {
            fx.dialogs.actions = {PswAnswers::Type("own")};
            openFile(mine);
        } else {
            fx.AddPupil("Mine", "Prénom");
            fx.dialogs.actions = {PswAnswers::Define("own")};
            ListDocument::DoPublicPrivate();
            QVERIFY(AListModule::state().CryptageActif);
            // DoPublicPrivate leaves the list changed. Clearing the flag makes the check after the
            // merge show that the merge itself sets it.
            App::state().SomeThingHasChanged = false;
        }
        const QString other = makeList(fx.home.Documents() + "/Other.orv", {"Autre"});
        // The merged pupils are appended after Mine. The merged file becomes the last recent file,
        // yet the list stays under its own password and keeps fileWasCrypted.
        ListDocument::MergeFile(other);
        QCOMPARE(recordNames(), QStringList({"Mine", "Autre"}));
        QVERIFY(AListModule::state().CryptageActif);
        QCOMPARE(HeldPassword(), QString("own"));
        QVERIFY(ListDocument::state().fileWasCrypted);
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(OpenRecentModule_200::state().FilePathName.last(), other);
        QVERIFY(!AListModule::state().Merge);

        // Saved, the merged list is enciphered under the list's own password.
        const QString saved = fx.home.Documents() + "/Merged.orv";
        QVERIFY(ListDocument::SaveBinData(saved));
        // The saved file begins with the same first word as the private row of
        // damagedFilesChangeNothing_data, whereas a public file begins with a zero word.
        QCOMPARE(ReadFile(saved).left(4), QByteArray::fromHex("00000001"));
        fx.dialogs.actions = {PswAnswers::Type("own")};
        openFile(saved);
        QCOMPARE(recordNames(), QStringList({"Mine", "Autre"}));
    }

    // Merging a private file into a public list makes the list private under the merged file's
    // password. The list keeps the name Open, and the secret file does not become the last recent
    // file.
    void mergePrivateIntoPublic()
    {
        ClassListFixture fx;
        openFile(makeList(fx.home.Documents() + "/Open.orv", {"Ouvert"}));
        const QString secret = makeList(fx.home.Documents() + "/Secret.orv", {"Caché"}, "tulipe");
        fx.dialogs.actions = {PswAnswers::Type("tulipe")};
        ListDocument::MergeFile(secret);
        QCOMPARE(recordNames(), QStringList({"Ouvert", "Caché"}));
        QVERIFY(AListModule::state().CryptageActif);
        QCOMPARE(HeldPassword(), QString("tulipe"));
        QCOMPARE(ListDocument::state().CurrentFileName, QString("Open"));
        QVERIFY(OpenRecentModule_200::state().FilePathName.last() != secret);
    }

    // An empty merge leaves the flag clear. A cancelled merge dialog, given as the empty answer,
    // leaves a set flag set and shows no box.
    void mergingNoPupilKeepsTheChangedFlag()
    {
        ClassListFixture fx;
        openFile(makeList(fx.home.Documents() + "/Open.orv", {"Ouvert"}));
        ListDocument::MergeFile(makeList(fx.home.Documents() + "/Empty.orv", {}));
        QVERIFY(!App::state().SomeThingHasChanged);
        App::state().SomeThingHasChanged = true;
        fx.files.answers = {QString()};
        ListDocument::MergeList();
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(fx.boxes.shown.size(), 0);
    }

    // With held pupils plus the two in Two.orv: kMostPupils - 2 + 2 fills the list exactly, while
    // kMostPupils - 1 + 2 is one too many and is refused whole.
    void mergeUpToTheMostPupils_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<qint32>("held");
        QTest::addColumn<bool>("merged");
        const qint32 most = ClassListFile::kMostPupils;
        QTest::newRow("public, fills the list") << QString() << most - 2 << true;
        QTest::newRow("public, one pupil too many") << QString() << most - 1 << false;
        QTest::newRow("private, one pupil too many") << QString("tulipe") << most - 1 << false;
    }
    void mergeUpToTheMostPupils()
    {
        QFETCH(QString, password);
        QFETCH(qint32, held);
        QFETCH(bool, merged);
        ClassListFixture fx;
        AListModule::State& list = AListModule::state();
        // The records are put in directly, and NbrRecords is kept equal to their number, as the
        // checks below compare both.
        list.MyRecord = QList<TRecord>(held, TRecord::Make("Kept", "Pupil", "-"));
        list.NbrRecords = held;
        // Kept so a refused private merge can be shown to leave the cipher key as it was.
        const QByteArray key = CryptModule::state().PassWordForCrypt;
        fx.dialogs.actions = {PswAnswers::Type(password)};
        ListDocument::MergeFile(makeList(fx.home.Documents() + "/Two.orv", {"Martin", "Dupont"}, password));
        if (merged) {
            QVERIFY(fx.boxes.shown.isEmpty());
            QCOMPARE(list.NbrRecords, ClassListFile::kMostPupils);
            QCOMPARE(list.MyRecord.last().Name(), QString("Dupont"));
        } else {
            QCOMPARE(fx.boxes.shown.size(), 1);
            QCOMPARE(fx.boxes.shown[0].text, QString("Two.orv: Read error."));
            QCOMPARE(list.MyRecord.size(), held);
            QCOMPARE(list.NbrRecords, held);
            // A refused merge changes nothing: no pupils, no password taken from the refused file,
            // no cipher state and no changed flag.
            QCOMPARE(CryptModule::state().PassWordForCrypt, key);
            QVERIFY(!list.CryptageActif);
            QVERIFY(!App::state().SomeThingHasChanged);
        }
    }

    void saveIsAtomicAndReportsFailure()
    {
        ClassListFixture fx;
        const QString path = makeList(fx.home.Documents() + "/Class.orv", {"Martin"});
        openFile(path);
        const QByteArray before = ReadFile(path);
        fx.AddPupil("Dupont", "Léa");
        App::state().SomeThingHasChanged = true;
        // A target whose folder is a plain file cannot be written, whoever runs the test.
        const QString blocked = WriteFile(fx.home.Documents() + "/plain", "x") + "/Class.orv";
        const QStringList recents = OpenRecentModule_200::state().FilePathName;
        QVERIFY(!ListDocument::SaveBinData(blocked));
        // A failed save leaves the recent files, the flag, the old file's bytes and the current
        // path as they were.
        QCOMPARE(OpenRecentModule_200::state().FilePathName, recents);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(ReadFile(path), before);
        QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, path);

        QVERIFY(ListDocument::SaveBin());
        QVERIFY(!App::state().SomeThingHasChanged);
        // The later save to the open list's path succeeds and clears the flag. The file grows by
        // exactly the 22 bytes the added pupil takes; 6 and 3 are the lengths of Dupont and Léa.
        QCOMPARE(ReadFile(path).size(), before.size() + 4 + 6 + 4 + 3 + 4 + 1);
    }

    // The list was never saved, so after the failure its path stays empty. The box starts with the
    // file name alone.
    void saveIntoMissingFolderIsReported()
    {
        ClassListFixture fx;
        fx.AddPupil("Martin", "Léo");
        App::state().SomeThingHasChanged = true;
        QVERIFY(!ListDocument::SaveBinData(fx.home.Documents() + "/gone/Class.orv"));
        QCOMPARE(fx.boxes.shown.size(), 1);
        QVERIFY(fx.boxes.shown[0].text.startsWith("Class.orv: "));
        QVERIFY(App::state().SomeThingHasChanged);
        QVERIFY(ListDocument::state().CurrentFileAbsolutePath.isEmpty());
    }

    // A save on a full disk (a small file's bytes meet it only when flushed):
    // the old file stays byte for byte, the failure is reported with its
    // code and the list stays changed.
    void saveOnAFullDisk_data()
    {
        QTest::addColumn<bool>("fileSystem");
        QTest::newRow("file size limit") << false;
        QTest::newRow("full file system") << true;
    }
    // FullFileSystem may offer no folder on this machine; that row is then skipped with the reason
    // it gives.
    void saveOnAFullDisk()
    {
        QFETCH(bool, fileSystem);
        ClassListFixture fx;
        FullFileSystem disk;
        if (fileSystem && disk.Folder().isEmpty())
            QSKIP(qPrintable(disk.Reason()));
        const QString path = makeList((fileSystem ? disk.Folder() : fx.home.Documents()) + "/Class.orv", {"Martin"});
        openFile(path);
        const QByteArray before = ReadFile(path);
        fx.AddPupil("Dupont", "Léa");
        App::state().SomeThingHasChanged = true;
        bool saved = true;
        if (fileSystem) {
            QVERIFY(disk.Fill());
            saved = ListDocument::SaveBin();
        } else {
            // A limit of half the old file's size cannot hold the new, larger file. The limit ends
            // with this block, before the file is read back.
            FileSizeLimit limit(before.size() / 2);
            saved = ListDocument::SaveBin();
        }
        QVERIFY(!saved);
        QCOMPARE(fx.boxes.shown.size(), 1);
        // Each way of running out of room reports its own code in the text, after the file name.
        QCOMPARE(fx.boxes.shown[0].text, fileSystem ? "Class.orv: Unknown error I/O  (-34)."
                                                    : "Class.orv: Unknown error I/O  (-10027).");
        QVERIFY(App::state().SomeThingHasChanged);
        QCOMPARE(ReadFile(path), before);
    }

    // The name drops a trailing .orv in any case. "a.orv.orv" gives "a", so a doubled extension is
    // cut twice.
    void listNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("with extension") << "Class 4B.orv"
                                        << "Class 4B";
        QTest::newRow("without extension") << "Class 4B"
                                           << "Class 4B";
        QTest::newRow("doubled extension") << "a.orv.orv"
                                           << "a";
        QTest::newRow("extension in capitals") << "CM1.ORV"
                                               << "CM1";
    }
    void listNames()
    {
        ClassListFixture fx;
        QFETCH(QString, file);
        QFETCH(QString, name);
        // The fixture's list is empty here, and saving it still succeeds and sets both names.
        QVERIFY(ListDocument::SaveBinData(fx.home.Documents() + "/" + file));
        QCOMPARE(ListDocument::state().CurrentFileName, name);
        QCOMPARE(ListDocument::state().STListName, name);
    }

    // A folder at the name a save writes (chosen in the save dialog, or put
    // at the open list's name since it was read) is never replaced: the box
    // says that a folder stands there, at once, and the folder stays whole.
    void saveOverAFolderIsRefused_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("a folder's name chosen") << false;
        QTest::newRow("a folder at the open list's name") << true;
    }
    void saveOverAFolderIsRefused()
    {
        QFETCH(bool, opened);
        ClassListFixture fx;
        const QString path = fx.home.Documents() + "/List7.orv";
        if (opened) {
            openFile(makeList(path, {"Mine"}));
            // The file is removed and a folder is then made at the same path, as happens when a
            // folder takes the open list's name.
            QVERIFY(QFile::remove(path));
        }
        QVERIFY(QDir().mkpath(path));
        // A file inside the folder shows afterwards that the folder was left whole.
        QVERIFY(QFile(path + "/Pupil.txt").open(QIODevice::WriteOnly));
        fx.AddPupil("Roux", "Néo");
        QVERIFY(!ListDocument::SaveBinData(path));
        QCOMPARE(fx.boxes.Texts(),
                 QStringList{"List7.orv: A folder, not a file, has this name: it can neither be read as a file nor "
                             "replaced by one. Move the folder elsewhere, or open the file where it is now, or save it "
                             "under another name."});
        QCOMPARE(QDir(path).entryList(QDir::Files), QStringList{"Pupil.txt"});
        // Nothing left beside it but the list's lock file.
        QCOMPARE(QDir(fx.home.Documents()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFile::decodeName(FileNames::LockName("List7.orv"))});
    }

    // Save without a path builds the folder tree from the school, the year and the fixture's level
    // and room before asking. Cancelling the dialog keeps the tree but fails the save.
    void saveAsBuildsTheFolderTree()
    {
        ClassListFixture fx;
        AListModule::State& list = AListModule::state();
        list.Year = "(2025-2026)";
        ListDocument::state().STListName = "CM1";
        fx.files.answers = {QString()};
        QVERIFY(!ListDocument::Save());
        const QString room = fx.home.Documents() + "/QuimbalestradonData/" + list.School
                             + "/(2025-2026)/Fourth Grade/Room 121";
        QVERIFY(QFileInfo(room).isDir());
        QCOMPARE(fx.files.shown.size(), 1);
        QCOMPARE(fx.files.shown[0].startPath, room + "/CM1.orv");
        QCOMPARE(fx.files.shown[0].title, QString("Saving"));
        QCOMPARE(fx.files.shown[0].filter, QString("Class lists (*.orv)"));

        // The second Save asks again and saves to the path given. The third knows its path and
        // asks nothing, so two dialogs are shown in all.
        fx.files.answers = {room + "/CM1.orv"};
        QVERIFY(ListDocument::Save());
        QCOMPARE(ListDocument::state().CurrentFileAbsolutePath, room + "/CM1.orv");
        QVERIFY(ListDocument::Save());
        QCOMPARE(fx.files.shown.size(), 2);
    }

    // A level that would climb out of the tree is refused with "Invalid name" before any dialog is
    // shown.
    void saveAsReportsAFolderItCannotMake()
    {
        ClassListFixture fx;
        AListModule::state().Grade = "../../escape";
        QVERIFY(!ListDocument::SaveAsBin());
        QVERIFY(fx.files.shown.isEmpty());
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("../../escape: Invalid name"));
    }

    // A level its folder does not let be made (an entry already at its
    // name, here a dangling link) is refused in a box naming that folder.
    void saveAsNamesTheFolderThatRefusesALevel()
    {
        ClassListFixture fx;
        AListModule::State& list = AListModule::state();
        list.Year = "(2025-2026)";
        const QString year = fx.home.Documents() + "/QuimbalestradonData/" + list.School + "/(2025-2026)";
        QVERIFY(QDir().mkpath(year));
        QVERIFY(QFile::link(year + "/missing", year + "/" + list.Grade));
        // A dangling link already stands at the level's name, so the level cannot be made. The box
        // names the level and the year folder that holds it.
        QVERIFY(!ListDocument::SaveAsBin());
        QVERIFY(fx.files.shown.isEmpty());
        QCOMPARE(fx.boxes.Texts(),
                 QStringList{list.Grade + ": Access denied. Adjust your access right in folder " + year});
    }

    // A changed list is open, and the Open command first asks whether to save. The rows cover each
    // answer, and for yes also a save that is completed or cancelled.
    void questionBeforeOpening_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("changedAfter");
        QTest::newRow("yes, saved") << int(MessageBoxes::YesPressed) << "Saved.orv" << true << false;
        QTest::newRow("yes, save cancelled") << int(MessageBoxes::YesPressed) << "" << false << true;
        QTest::newRow("no") << int(MessageBoxes::NoPressed) << "" << true << false;
        QTest::newRow("cancel") << int(MessageBoxes::CancelPressed) << "" << false << true;
    }
    void questionBeforeOpening()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, opened);
        QFETCH(bool, changedAfter);
        ClassListFixture fx;
        const QString other = makeList(fx.home.Documents() + "/Other.orv", {"Autre"});
        fx.AddPupil("Changed", "Pupil");
        App::state().SomeThingHasChanged = true;
        fx.boxes.answers = {answer};
        // The answer yes shows a save dialog first, so its answer (a name, or empty for cancel)
        // comes before the open dialog's answer.
        fx.files.answers = answer == MessageBoxes::YesPressed
                               ? QStringList{saveTo.isEmpty() ? QString() : fx.home.Documents() + "/" + saveTo}
                               : QStringList{};
        // The open dialog's answer is last. It is reached only when the question does not stop the
        // command: after a completed save, or after no.
        fx.files.answers.append(other);
        ListDocument::OpenBin();
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("Do you want to save your changes ?"));
        QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionYesNoCancel);
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning!"));
        QCOMPARE(recordNames(), opened ? QStringList({"Autre"}) : QStringList({"Changed"}));
        QCOMPARE(App::state().SomeThingHasChanged, changedAfter);
        if (!saveTo.isEmpty())
            QVERIFY(QFileInfo::exists(fx.home.Documents() + "/" + saveTo));
    }

    // An empty table is not asked about even when marked changed: SaveIfChanged returns true and
    // shows no box.
    void emptyTableIsNeverAskedAbout()
    {
        ClassListFixture fx;
        App::state().SomeThingHasChanged = true;
        QVERIFY(ListDocument::SaveIfChanged());
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // Read from "CM1.ORV", the list is "CM1": Save As suggests "CM1.orv".
    void extensionInCapitalsIsCutWhenRead()
    {
        ClassListFixture fx;
        QVERIFY(ListDocument::SaveBinData(fx.home.Documents() + "/CM1.ORV"));
        QVERIFY(ListDocument::ReadBinData(fx.home.Documents() + "/CM1.ORV"));
        QCOMPARE(ListDocument::state().CurrentFileName, QString("CM1"));
    }

    // The open and merge dialogs start in the folder of the class list used
    // last, else in the list tree's top folder, else in Documents.
    void openDialogStartsInTheClassListsFolder()
    {
        // The start folder is chosen by fallback. With nothing saved it is Documents. Once
        // QuimbalestradonData exists it is that folder. After a save into CM2, the merge dialog
        // starts in CM2.
        ClassListFixture fx;
        ListDocument::OpenBin();
        QCOMPARE(fx.files.shown.last().startPath, fx.home.Documents());
        QDir().mkpath(fx.home.Documents() + "/QuimbalestradonData");
        ListDocument::OpenBin();
        QCOMPARE(fx.files.shown.last().startPath, fx.home.Documents() + "/QuimbalestradonData");
        QDir().mkpath(fx.home.Documents() + "/CM2");
        QVERIFY(ListDocument::SaveBinData(fx.home.Documents() + "/CM2/B.orv"));
        ListDocument::MergeList();
        QCOMPARE(fx.files.shown.last().startPath, fx.home.Documents() + "/CM2");
    }
};

// QTEST_MAIN builds the application object the widgets and dialogs need and runs each private slot
// as a test in turn.
QTEST_MAIN(TestListFile)
#include "tst_listfile.moc"
