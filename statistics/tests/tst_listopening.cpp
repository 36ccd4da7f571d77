// Opening a class list in the statistics program, driven through the Select
// list button: public and private lists (right password, wrong then right,
// three wrong, Cancel, No), accepted and refused platform numbers, the list
// name and label, the password held afterwards, a second list in place of
// the first, and the password dialog that never sees the held password.
#include "core/CryptModule.h"
#include "core/OpenRecentModule_200.h"
#include "statistics/ListReading.h"
#include "statistics/MW.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Results.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/PswAnswers.h"
#include "widgets/MessageBox.h"
#include "widgets/PswDlg.h"
#include "widgets/RecentsMenu.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using namespace statistics;

namespace {

const QList<Pupil> kPupils = {{"Martin", "Zoé", "lilas"}, {"Dupont", "Anna"}, {"Bernard", "Marc"}};
const QString kPassword = QString::fromUtf8("Ciel d'été");
const QDateTime kMoment(QDate(2009, 5, 7), QTime(14, 32, 7));
const QString kDamaged = "Bad.orv cannot be opened: the class list file is damaged. If the list is still open in "
                         "Orvantelline, save it there: that writes the file whole again. Otherwise put back a copy of "
                         "the file, if you kept one, or make the list again in Orvantelline.";

// One results file of Zoé Martin beside the list.
void addSeries(const QString& folder, const QString& password = QString())
{
    StatisticsFixture::MakeResults(folder, "MaZo(07-05-09 14h32mn7s).sec",
                                   StatisticsFixture::MakeSeries(QString::fromUtf8("Zoé"), "Martin", kMoment, "1",
                                                                 {"8;x;7;56;56;1;1;20.0;9 (s);1"}),
                                   password);
}

QStringList firstNames()
{
    QStringList names;
    for (const PupilIndex::Row& row : PendraquolixModule::state().LBStudents)
        names << row.firstName;
    return names;
}

// The header of a class list file: private flag, cipher number, platform number.
QByteArray header(qint32 privateFlag, qint32 cipher, qint32 platform)
{
    QByteArray bytes;
    BinaryStream out(&bytes);
    out.WriteInt32(privateFlag);
    out.WriteInt32(cipher);
    out.WriteInt32(platform);
    return bytes;
}

} // namespace

class TestListOpening : public QObject {
    Q_OBJECT
private slots:
    // The open dialog's title and action button speak the program's language.
    void openDialogCaptions_data() { AddOpenListCaptionRows(); }
    void openDialogCaptions()
    {
        QFETCH(int, langage);
        StatisticsFixture fx(langage);
        CheckOpenListCaptions(fx.files, &ListReading::OpenBinList);
    }

    void publicList()
    {
        StatisticsFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/CM1 A.orv", kPupils);
        addSeries(fx.ListFolder());
        fx.Open(path);
        const PendraquolixModule::State& m = PendraquolixModule::state();
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(fx.files.shown.size(), 1);
        QCOMPARE(fx.files.shown[0].title, QString("Select a list of students"));
        QCOMPARE(fx.files.shown[0].startPath, QDir(fx.home.Documents()).filePath("QuimbalestradonData"));
        QCOMPARE(m.NbrRecords, 3);
        QCOMPARE(firstNames(), QStringList({"Anna", "Marc", QString::fromUtf8("Zoé")}));
        QVERIFY(!m.CryptageActif);
        QVERIFY(m.AListIsOpen);
        QCOMPARE(HeldPassword(), QString());
        QCOMPARE(ListReading::state().CurrentFileName, QString("CM1 A"));
        QCOMPARE(fx.window().STListName->text(), QString("School->(2008-2009)->Grade4->Room2:CM1 A"));
        QCOMPARE(OpenRecentModule_200::state().FilePathName.value(0), path);
        QCOMPARE(fx.Rows().size(), 1);
    }

    void privateList_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("opened");
        const QString bad = "This was a wrong password. Try again ?";
        const QString last = "This was a wrong password. Last chance, try again ?";
        const int yes = MessageBoxes::YesPressed;
        const int no = MessageBoxes::NoPressed;
        QTest::newRow("right") << QStringList({kPassword}) << QList<int>() << QStringList() << true;
        QTest::newRow("wrong then right")
            << QStringList({"tulipe", kPassword}) << QList<int>({yes}) << QStringList({bad}) << true;
        // The third wrong password asks again; either answer ends the opening.
        QTest::newRow("three wrong, Yes")
            << QStringList({"a", "b", "c"}) << QList<int>({yes, yes, yes}) << QStringList({bad, last, bad}) << false;
        QTest::newRow("three wrong, No") << QStringList({"a", "b", "c"}) << QList<int>({yes, yes, no})
                                         << QStringList({bad, last, bad}) << false;
        QTest::newRow("wrong and No") << QStringList({"a"}) << QList<int>({MessageBoxes::NoPressed})
                                      << QStringList({bad}) << false;
        QTest::newRow("cancelled") << QStringList() << QList<int>() << QStringList() << false;
    }
    void privateList()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(bool, opened);
        StatisticsFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List1.orv", kPupils, kPassword);
        addSeries(fx.ListFolder(), kPassword);
        fx.boxes.answers = answers;
        if (typed.isEmpty())
            fx.dialogs.actions << PswAnswers::Cancel();
        fx.Open(path, typed);
        QStringList shown;
        for (const MessageBoxes::Script::Box& box : fx.boxes.shown) {
            shown << box.text;
            QCOMPARE(box.flags, MessageBoxes::kCautionYesNo);
            QCOMPARE(box.title, QString("Error"));
        }
        QCOMPARE(shown, boxes);
        // No answer is left over: no box more than the answers given.
        QVERIFY(fx.boxes.answers.isEmpty());
        const PendraquolixModule::State& m = PendraquolixModule::state();
        QCOMPARE(m.AListIsOpen, opened);
        QCOMPARE(m.CryptageActif, opened);
        QCOMPARE(m.NbrRecords, opened ? 3 : 0);
        QCOMPARE(HeldPassword(), opened ? typed.last() : QString());
        // The enciphered results file opens under the list's password.
        QCOMPARE(fx.Rows().size(), opened ? 1 : 0);
        QCOMPARE(fx.window().STListName->text().isEmpty(), !opened);
    }

    void platforms_data()
    {
        QTest::addColumn<qint32>("platform");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("314159265") << 314159265 << true;
        QTest::newRow("271828182") << 271828182 << true;
        QTest::newRow("123456789") << 123456789 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("314159266") << 314159266 << false;
    }
    void platforms()
    {
        QFETCH(qint32, platform);
        QFETCH(bool, accepted);
        StatisticsFixture fx;
        fx.Open(MakeList(fx.ListFolder() + "/First.orv", {{"Old", "Pupil"}}));
        const QString path = WriteFile(fx.ListFolder() + "/Other.orv",
                                       header(0, 200, platform) + QByteArray::fromHex("00000000"));
        fx.Open(path);
        QCOMPARE(ListReading::state().ComputerSourceID, platform);
        QCOMPARE(PendraquolixModule::state().NbrRecords, accepted ? 0 : 1);
        QCOMPARE(fx.window().STListName->text().endsWith(accepted ? ":Other" : ":First"), true);
        QCOMPARE(fx.boxes.shown.size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(fx.boxes.shown[0].text, QString("Wrong file format."));
            QCOMPARE(fx.boxes.shown[0].title, QString("Read error."));
            QCOMPARE(fx.boxes.shown[0].flags, MessageBoxes::kCautionOk);
        }
    }

    void cipherFlags_data()
    {
        QTest::addColumn<qint32>("cipher");
        QTest::addColumn<bool>("blowfishAlone");
        QTest::newRow("100") << 100 << true;
        QTest::newRow("200") << 200 << false;
    }
    void cipherFlags()
    {
        QFETCH(qint32, cipher);
        QFETCH(bool, blowfishAlone);
        StatisticsFixture fx;
        CryptModule::state().kKORCrypting = true;
        fx.Open(WriteFile(fx.ListFolder() + "/L.orv", header(0, cipher, 314159265) + QByteArray::fromHex("00000000")));
        QCOMPARE(!CryptModule::state().kKORCrypting, blowfishAlone);
        QVERIFY(PendraquolixModule::state().AListIsOpen);
    }

    // A private flag of 2 counts as private: the marker is asked for.
    void privateFlagTwo()
    {
        StatisticsFixture fx;
        QByteArray bytes = ReadFile(MakeList(fx.ListFolder() + "/L.orv", kPupils, kPassword));
        bytes[3] = 2;
        fx.Open(WriteFile(fx.ListFolder() + "/L.orv", bytes), {kPassword});
        QCOMPARE(fx.dialogs.shown, QStringList({"PswDlg"}));
        QVERIFY(PendraquolixModule::state().CryptageActif);
    }

    void listNames_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::newRow("with extension") << QStringList({"CM1 A.orv"}) << "CM1 A";
        QTest::newRow("no extension first") << QStringList({"CM2"}) << "CM2";
        QTest::newRow("no extension after one") << QStringList({"CM1 A.orv", "CM2"}) << "CM2";
        QTest::newRow("capitals") << QStringList({"CE2.ORV"}) << "CE2";
    }
    void listNames()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        StatisticsFixture fx;
        for (const QString& file : files)
            fx.Open(MakeList(fx.ListFolder() + "/" + file, kPupils));
        QCOMPARE(ListReading::state().CurrentFileName, name);
    }

    // Another list replaces the rows and the series; a
    // cancelled opening keeps what is shown.
    void secondList()
    {
        StatisticsFixture fx;
        fx.Open(MakeList(fx.ListFolder() + "/List1.orv", kPupils));
        addSeries(fx.ListFolder());
        fx.Open(MakeList(fx.ListFolder() + "/List1.orv", kPupils));
        QCOMPARE(fx.Rows().size(), 1);
        const QString other = fx.home.Documents() + "/Elsewhere/A/B/C/List2.orv";
        fx.Open(MakeList(other, {{"Petit", "Paul"}}));
        QCOMPARE(fx.Rows().size(), 0);
        QCOMPARE(Results::state().Exercice.size(), 0);
        QCOMPARE(fx.window().STListName->text(), QString("Elsewhere->A->B->C:List2"));
        fx.window().PBSelectList->click();
        QCOMPARE(fx.window().STListName->text(), QString("Elsewhere->A->B->C:List2"));
        QVERIFY(!PendraquolixModule::state().AListIsOpen);
        QCOMPARE(PendraquolixModule::state().NbrRecords, 1);
    }

    // The password of the open list is never handed to the dialog that asks another list's.
    void dialogNeverSeesTheHeldPassword()
    {
        StatisticsFixture fx;
        fx.Open(MakeList(fx.ListFolder() + "/List1.orv", kPupils, kPassword), {kPassword});
        QString offered = "unseen";
        fx.dialogs.actions << [&offered](QDialog& d) {
            offered = static_cast<PswDlg&>(d).ThePsw + static_cast<PswDlg&>(d).EFPsw->text();
            PswAnswers::Cancel()(d);
        };
        fx.Open(MakeList(fx.ListFolder() + "/List2.orv", kPupils, "other"));
        QCOMPARE(offered, QString());
        QCOMPARE(HeldPassword(), kPassword);
    }

    // The list opened again from the recent files where a folder took its
    // name: the box says so and what to do, whoever asks (root too); the
    // list shown stays.
    void folderAtTheListsNameFromTheRecentFiles()
    {
        StatisticsFixture fx;
        const QString path = MakeList(fx.ListFolder() + "/List7.orv", kPupils);
        fx.Open(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        OpenRecentModule_200::DoMenuRecents(0);
        QCOMPARE(fx.boxes.Texts(),
                 QStringList{"List7.orv: A folder, not a file, has this name: it can neither be read as a file nor "
                             "replaced by one. Move the folder elsewhere, or open the file where it is now, or save it "
                             "under another name."});
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        QCOMPARE(PendraquolixModule::state().NbrRecords, 3);
        QVERIFY(fx.window().STListName->text().endsWith(":List7"));
    }

    // A list that does not read is told in a box, what is shown kept: a
    // damaged one (public, or private, its password not asked) with what
    // will work, a path that is no file by the read error.
    void damagedList_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("told");
        QTest::newRow("count past the end") << QByteArray::fromHex("7FFFFFFF") << QString() << kDamaged;
        QTest::newRow("negative count") << QByteArray::fromHex("FFFFFFFF") << QString() << kDamaged;
        QTest::newRow("record cut short") << QByteArray::fromHex("00000001 00000005 4D61") << QString() << kDamaged;
        QTest::newRow("bytes after the header") << QByteArray(40, '\xA5') << QString() << kDamaged;
        QTest::newRow("last 5 bytes cut") << QByteArray("cut") << QString() << kDamaged;
        QTest::newRow("private, bytes after the header") << QByteArray(40, '\xA5') << kPassword << kDamaged;
        QTest::newRow("private, last 5 bytes cut") << QByteArray("cut") << kPassword << kDamaged;
        // No file at all: opened without waiting, and refused.
        QTest::newRow("FIFO") << QByteArray("fifo") << QString() << "Bad.orv: Read error.";
        QTest::newRow("device") << QByteArray("device") << QString() << "Bad.orv: Read error.";
    }
    void damagedList()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, password);
        QFETCH(QString, told);
        StatisticsFixture fx;
        fx.Open(MakeList(fx.ListFolder() + "/First.orv", kPupils));
        const QString bad = fx.ListFolder() + "/Bad.orv";
        if (tail == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        } else if (tail == "device") {
            QVERIFY(QFile::link("/dev/zero", bad));
        } else if (tail == "cut") {
            QByteArray bytes = ReadFile(MakeList(bad, kPupils, password));
            bytes.chop(5);
            WriteFile(bad, bytes);
        } else {
            WriteFile(bad, header(password.isEmpty() ? 0 : 1, 200, 314159265) + tail);
        }
        fx.Open(bad);
        QVERIFY(fx.dialogs.shown.isEmpty());
        QCOMPARE(fx.boxes.Texts(), QStringList{told});
        QCOMPARE(PendraquolixModule::state().NbrRecords, 3);
        QVERIFY(fx.window().STListName->text().endsWith(":First"));
    }

    // A private list hit after its first 16 bytes, opened by a teacher who
    // knows its password: told damaged, no password asked, where the counts
    // it holds in clear no longer fit it; where only its password field was
    // hit, her password is refused as another list's. The list shown stays.
    void privateListHitAtItsStart_data() { PrivateListHitRows(); }
    void privateListHitAtItsStart()
    {
        QFETCH(QString, hit);
        QFETCH(bool, damaged);
        StatisticsFixture fx;
        fx.Open(MakeList(fx.ListFolder() + "/First.orv", kPupils));
        const QString bad = fx.ListFolder() + "/Bad.orv";
        WriteFile(bad, HitPrivateList(ReadFile(MakeList(bad, kPupils, kPassword)), hit));
        if (!damaged)
            fx.boxes.answers << MessageBoxes::NoPressed;
        fx.Open(bad, damaged ? QStringList() : QStringList{kPassword});
        QCOMPARE(fx.dialogs.shown.size(), damaged ? 0 : 1);
        QCOMPARE(fx.boxes.Texts(), QStringList{damaged ? kDamaged : "This was a wrong password. Try again ?"});
        QCOMPARE(PendraquolixModule::state().NbrRecords, 3);
        QVERIFY(fx.window().STListName->text().endsWith(":First"));
    }
};

QTEST_MAIN(TestListOpening)
#include "tst_listopening.moc"
