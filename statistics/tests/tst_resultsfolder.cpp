// The results files of a class list's folder read into the table: which
// files are taken, the refusals and what follows them, the rows of a
// private list, the count of series, the series kept for the review, and
// the table back in reading order.
#include "core/CryptModule.h"
#include "statistics/FolderScan.h"
#include "statistics/MW.h"
#include "statistics/MenuCommands.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Results.h"
#include "statistics/ResultsModel.h"
#include "statistics/tests/StatisticsFixture.h"
#include "testsupport/RealBox.h"

#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace statistics;

namespace {

const QList<Pupil> kPupils = {{"Martin", "Zoé"}, {"Dupont", "Anna"}};
const QString kPassword = "rose des vents";
const QDateTime kMay(QDate(2009, 5, 7), QTime(14, 32, 7));

ResultsFile::Series series(const QString& firstName, const QString& name, int day, const QString& mark = "15.0")
{
    return StatisticsFixture::MakeSeries(firstName, name, kMay.addDays(day), "2",
                                         {"8;x;7;56;56;1;1;" + mark + ";12 (s);1"});
}

QStringList names(const QList<QStringList>& rows)
{
    QStringList shown;
    for (const QStringList& row : rows)
        shown << row[2];
    return shown;
}

// The flags a message dialog is told with below: it has none.
constexpr int kMessageDialog = -1;

// The message boxes shown, then the message dialogs, each as its text,
// flags and title.
QList<MessageBoxes::Script::Box> told(const MessageBoxes::Script& boxes)
{
    QList<MessageBoxes::Script::Box> all = boxes.shown;
    for (const MessageBoxes::DialogContent& dialog : boxes.dialogs)
        all.append({dialog.message, kMessageDialog, dialog.title});
    return all;
}

} // namespace

class TestResultsFolder : public QObject {
    Q_OBJECT
private slots:
    // Only names ending with ").sec" (letter case aside) are read; a pupil
    // who is not in the list gets his row too.
    void whichFiles()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        const QString list = MakeList(folder + "/List1.orv", kPupils);
        StatisticsFixture::MakeResults(folder, "MaZo(07-05-09 14h32mn7s).sec",
                                       series(QString::fromUtf8("Zoé"), "Martin", 0));
        StatisticsFixture::MakeResults(folder, "PePa(08-05-09 10h00mn0s).SEC", series("Paul", "Petit", 1));
        StatisticsFixture::MakeResults(folder, "notes.sec", series("Anna", "Dupont", 2));
        WriteFile(folder + "/notes.txt", "text");
        QDir().mkpath(folder + "/Old(1).sec");
        fx.Open(list);
        QCOMPARE(names(fx.Rows()), QStringList({QString::fromUtf8("Zoé"), "Paul"}));
        QCOMPARE(Results::state().NbrExercices, 2);
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // Only regular files are read, a link followed to one; FIFOs (a reader
    // would wait for a writer forever), a link to one, a device and a folder
    // named like results files are passed over without a word, and nothing
    // waits: a watch lets a writer in on any FIFO a reader waits on (so a
    // reader that waits ends the test as a failure, not a hang).
    void specialEntriesArePassedOver()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        const QString list = MakeList(folder + "/List1.orv", kPupils);
        const QString outside = fx.home.Documents() + "/outside";
        StatisticsFixture::MakeResults(outside, "kept.sec", series("Anna", "Dupont", 1));
        StatisticsFixture::MakeResults(folder, "MaZo(07-05-09 14h32mn7s).sec",
                                       series(QString::fromUtf8("Zoé"), "Martin", 0));
        const QStringList fifos = {folder + "/DuAn(07-05-09 14h32mn7s).sec", outside + "/pipe"};
        for (const QString& fifo : fifos)
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(outside + "/pipe", folder + "/PiPe(09-05-09 10h00mn0s).sec"));
        QVERIFY(QFile::link(outside + "/kept.sec", folder + "/DuAn(08-05-09 10h00mn0s).sec"));
        QVERIFY(QFile::link("/dev/zero", folder + "/ZeRo(09-05-09 10h00mn0s).sec"));
        QVERIFY(QDir().mkpath(folder + "/Old(1).sec"));

        std::atomic<bool> done = false;
        std::atomic<int> waited = 0;
        std::thread watch([&] {
            while (!done) {
                for (const QString& fifo : fifos) {
                    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ++waited;
                        ::close(fd);
                    }
                }
                ::usleep(20000);
            }
        });
        fx.Open(list);
        done = true;
        watch.join();
        QCOMPARE(waited.load(), 0);
        QCOMPARE(names(fx.Rows()), QStringList({"Anna", QString::fromUtf8("Zoé")}));
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // A name that begins with ":" is read from the folder (no resource
    // path), and so is a name whose bytes are no UTF-8 (copied from an old
    // volume).
    void anyNameIsRead()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        const QString list = MakeList(folder + "/List1.orv", kPupils);
        StatisticsFixture::MakeResults(folder, ":)An(07-05-09 14h32mn7s).sec", series("Anna", ":)upont", 0));
        const QString made = StatisticsFixture::MakeResults(folder, "x.sec",
                                                            series(QString::fromUtf8("Zoé"), "Martin", 1));
        const QByteArray oldVolume = QFile::encodeName(folder) + "/Ma\xc9l\xe8ve(08-05-09 14h32mn7s).sec";
        QCOMPARE(::rename(QFile::encodeName(made).constData(), oldVolume.constData()), 0);
        fx.Open(list);
        // Removed by its bytes: the test's folder is removed by names as text.
        QCOMPARE(::unlink(oldVolume.constData()), 0);
        QCOMPARE(names(fx.Rows()), QStringList({"Anna", QString::fromUtf8("Zoé")}));
        QCOMPARE(Results::state().NbrExercices, 2);
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void emptyFolder()
    {
        StatisticsFixture fx;
        fx.Open(MakeList(fx.ListFolder() + "/List1.orv", kPupils));
        QVERIFY(fx.Rows().isEmpty());
        QCOMPARE(Results::state().NbrExercices, 0);
        QCOMPARE(fx.window().STListName->text(), QString("School->(2008-2009)->Grade4->Room2:List1"));
    }

    // A file refused or unreadable never hides the files after it.
    void refusals_data()
    {
        QTest::addColumn<bool>("privateList");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        const QString mix
            = "You should not mix results linked to an encrypted list and non encrypted list\nFiles passed over: 1";
        const QByteArray wrongPlatform = QByteArray::fromHex("00000000 00000064 00000007");
        QByteArray enciphered;
        QByteArray foreign;
        {
            LibraryFixture keys;
            CryptModule::KeyCiphers(kPassword);
            enciphered = ResultsFile::Write(series("Anna", "Dupont", 0), true);
            CryptModule::KeyCiphers("another list");
            foreign = ResultsFile::Write(series("Anna", "Dupont", 0), true);
        }
        QTest::newRow("first file of an unknown platform")
            << false << wrongPlatform << "Wrong file format." << MessageBoxes::kCautionOk << "Read error.";
        QTest::newRow("enciphered beside a public list") << false << enciphered << mix << kMessageDialog << "Error";
        QTest::newRow("another private list's") << true << foreign << mix << kMessageDialog << "";
        QTest::newRow("empty file") << false << QByteArray() << "" << 0 << "";
        QTest::newRow("damaged enciphered file") << true << enciphered.left(30) << "" << 0 << "";
    }
    void refusals()
    {
        QFETCH(bool, privateList);
        QFETCH(QByteArray, first);
        QFETCH(QString, box);
        QFETCH(int, flags);
        QFETCH(QString, title);
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        const QString password = privateList ? kPassword : QString();
        const QString list = MakeList(folder + "/List1.orv", kPupils, password);
        WriteFile(folder + "/AA(01-01-09 08h00mn0s).sec", first);
        StatisticsFixture::MakeResults(folder, "DuAn(07-05-09 14h32mn7s).sec", series("Anna", "Dupont", 0), password);
        StatisticsFixture::MakeResults(folder, "MaZo(08-05-09 14h32mn7s).sec",
                                       series(QString::fromUtf8("Zoé"), "Martin", 1), password);
        const QByteArray marker = CryptModule::state().CurrentMarker;
        fx.Open(list, privateList ? QStringList({kPassword}) : QStringList());
        QCOMPARE(names(fx.Rows()), QStringList({"Anna", QString::fromUtf8("Zoé")}));
        QCOMPARE(Results::state().NbrExercices, 2);
        const QList<MessageBoxes::Script::Box> boxes = told(fx.boxes);
        QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes[0].text, box);
            QCOMPARE(boxes[0].flags, flags);
            QCOMPARE(boxes[0].title, title);
        }
        // The marker is scrambled again whatever happened, and the ciphers keep the list's key.
        QCOMPARE(CryptModule::state().CurrentMarker, marker);
        QCOMPARE(HeldPassword(), password);
        // Each row reviews its own series.
        for (int r = 0; r < 2; ++r)
            QCOMPARE(QString::fromUtf8(Results::state().Exercice.value(r)), QString("8;x;7;56;56;1;1;15.0;12 (s);1@"));
    }

    // A plain file beside a private list is read like any plain file.
    void plainBesidePrivate()
    {
        StatisticsFixture fx;
        const QString list = MakeList(fx.ListFolder() + "/List1.orv", kPupils, kPassword);
        StatisticsFixture::MakeResults(fx.ListFolder(), "DuAn(07-05-09 14h32mn7s).sec", series("Anna", "Dupont", 0));
        fx.Open(list, {kPassword});
        QCOMPARE(fx.Rows().value(0).value(6), QString());
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    // The enciphered files of another password are told once, after the
    // folder is read, with their number and the offer to type the password
    // they were written under, which is not the default; the other files
    // are read.
    void anotherListsFilesToldOnce_data()
    {
        QTest::addColumn<bool>("privateList");
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        const QStringList english{
            "You should not mix results linked to an encrypted list and non encrypted list\nFiles passed over: 6",
            "They are enciphered under a password this list does not have now. Results of this class written under "
            "one of its earlier passwords (a series under way while the password was changed keeps the one it began "
            "with) are not mixed: type that password to show them.",
            "Type their password", "Ok"};
        QTest::newRow("beside a public list") << false << 0 << "Error" << english;
        QTest::newRow("beside another private list") << true << 0 << "" << english;
        QTest::newRow("in French")
            << true << 1 << ""
            << QStringList{QString::fromUtf8("Vous ne devez pas mélanger des résultats liés à une liste "
                                             "cryptée et une liste non cryptée\nFichiers laissés de côté : 6"),
                           QString::fromUtf8("Ils sont chiffrés avec un mot de passe qui n'est pas celui de "
                                             "cette liste. Des résultats de cette classe écrits avec "
                                             "l'un de ses anciens mots de passe (une série en cours pendant le "
                                             "changement de mot de passe garde celui avec lequel elle a "
                                             "commencé) ne sont pas mélangés : tapez ce mot de passe pour les "
                                             "afficher."),
                           "Taper leur mot de passe", "Ok"};
        QTest::newRow("in German") << true << 2 << ""
                                   << QStringList{
                                          QString::fromUtf8("Sie müssen nicht mischen Ergebnisse mit einer "
                                                            "verschlüsselten Liste und einer unverschlüsselten "
                                                            "Liste\nÜbergangene Dateien: 6"),
                                          QString::fromUtf8("Sie sind mit einem anderen Passwort als dem dieser "
                                                            "Liste verschlüsselt. Ergebnisse dieser Klasse, die "
                                                            "mit einem ihrer früheren Passwörter geschrieben "
                                                            "wurden (eine Reihe, die während der Passwortänderung "
                                                            "lief, behält das, mit dem sie begann), werden nicht "
                                                            "vermischt: Geben Sie dieses Passwort ein, um sie "
                                                            "anzuzeigen."),
                                          "Passwort der Dateien eingeben", "Ok"};
    }
    void anotherListsFilesToldOnce()
    {
        QFETCH(bool, privateList);
        QFETCH(int, langage);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        StatisticsFixture fx(langage);
        const QString folder = fx.ListFolder();
        const QString password = privateList ? kPassword : QString();
        for (int day = 0; day < 6; ++day)
            StatisticsFixture::MakeResults(folder, QString("An(0%1-05-09 14h32mn7s).sec").arg(day + 1),
                                           series("Anna", "Dupont", day), "another list");
        StatisticsFixture::MakeResults(folder, "MaZo(08-05-09 14h32mn7s).sec",
                                       series(QString::fromUtf8("Zoé"), "Martin", 1), password);
        const QString list = MakeList(folder + "/List1.orv", kPupils, password);
        fx.Open(list, privateList ? QStringList({kPassword}) : QStringList());
        QCOMPARE(names(fx.Rows()), QStringList({QString::fromUtf8("Zoé")}));
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        const MessageBoxes::DialogContent& box = fx.boxes.dialogs[0];
        QCOMPARE(QStringList({box.message, box.explanation, box.action, box.cancel}), texts);
        QCOMPARE(box.title, title);
        QVERIFY(box.alternate.isEmpty() && box.cancelIsDefault);
        QVERIFY(fx.dialogs.shown.filter("PswDlg").size() == (privateList ? 1 : 0));
        // Each opening counts anew.
        fx.Open(list, privateList ? QStringList({kPassword}) : QStringList());
        QCOMPARE(fx.boxes.dialogs.size(), 2);
        QCOMPARE(fx.boxes.dialogs[1].message, texts[0]);
    }

    // The box of the files passed over as the teacher sees it, in each
    // language: beside a private list a plain box (no icon, no title),
    // beside a public one a caution titled as an error; leaving the files is
    // its default.
    void passedOverBoxLooks_data()
    {
        QTest::addColumn<bool>("privateList");
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
        const QString action[] = {"Type their password", "Taper leur mot de passe", "Passwort der Dateien eingeben"};
        const QString error[] = {"Error", "Erreur", "Fehler"};
        const char* name[] = {"English", "French", "German"};
        for (int langage = 0; langage < 3; ++langage) {
            QTest::addRow("private list, %s", name[langage])
                << true << langage << int(QMessageBox::NoIcon) << QString() << action[langage];
            QTest::addRow("public list, %s", name[langage])
                << false << langage << int(QMessageBox::Warning) << error[langage] << action[langage];
        }
    }
    void passedOverBoxLooks()
    {
        QFETCH(bool, privateList);
        QFETCH(int, langage);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, action);
        StatisticsFixture fx(langage);
        const QString folder = fx.ListFolder();
        const QString password = privateList ? kPassword : QString();
        StatisticsFixture::MakeResults(folder, "An(01-05-09 14h32mn7s).sec", series("Anna", "Dupont", 0),
                                       "another list");
        const QString list = MakeList(folder + "/List1.orv", kPupils, password);
        RealBox box(QStringLiteral("statistics-passed-over-%1-%2").arg(privateList ? "private" : "public").arg(langage));
        fx.Open(list, privateList ? QStringList({kPassword}) : QStringList());
        QVERIFY(box.seen);
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.title, title);
        QVERIFY2(box.captions.contains(action), qPrintable(box.captions.join(", ")));
        QCOMPARE(box.defaultCaption, QString("Ok"));
        QVERIFY(fx.Rows().isEmpty());
    }

    // Files enciphered under a password the list no longer has (a series
    // written while the teacher changed it keeps the one it began with)
    // show once that password is typed in the box that tells them: their
    // rows come after the others, read as any, and the list keeps its own
    // password. A password that opens none tells them again, saying so
    // once, the files another one opens are left told, and leaving them
    // asks nothing more.
    void earlierPasswordTyped_data()
    {
        QTest::addColumn<bool>("privateList");
        QTest::newRow("private list") << true;
        QTest::newRow("public list") << false;
    }
    void earlierPasswordTyped()
    {
        QFETCH(bool, privateList);
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        const QString password = privateList ? kPassword : QString();
        StatisticsFixture::MakeResults(folder, "MaZo(08-05-09 14h32mn7s).sec",
                                       series(QString::fromUtf8("Zoé"), "Martin", 1), password);
        StatisticsFixture::MakeResults(folder, "DuAn(07-05-09 14h32mn7s).sec", series("Anna", "Dupont", 0, "12.5"),
                                       "earlier");
        StatisticsFixture::MakeResults(folder, "DuAn(09-05-09 14h32mn7s).sec", series("Anna", "Dupont", 2, "17.5"),
                                       "earlier");
        StatisticsFixture::MakeResults(folder, "PePa(09-05-09 15h00mn0s).sec", series("Paul", "Petit", 2),
                                       "another class");
        const QByteArray marker = CryptModule::state().CurrentMarker;
        // The box twice answered by typing a password (one that opens none,
        // then the earlier one), after the list's own; the third time left.
        fx.boxes.answers << MessageBoxes::YesPressed << MessageBoxes::YesPressed << MessageBoxes::CancelPressed;
        fx.Open(MakeList(folder + "/List1.orv", kPupils, password),
                (privateList ? QStringList({kPassword}) : QStringList()) + QStringList({"not it", "earlier"}));

        QCOMPARE(names(fx.Rows()), QStringList({QString::fromUtf8("Zoé"), "Anna", "Anna"}));
        QCOMPARE(fx.Rows()[1][4], QString("12.5"));
        QCOMPARE(fx.Rows()[2][4], QString("17.5"));
        QCOMPARE(fx.Rows()[1][6], QString("none"));
        QCOMPARE(Results::state().NbrExercices, 3);
        QCOMPARE(QString::fromUtf8(Results::state().Exercice.value(2)), QString("8;x;7;56;56;1;1;17.5;12 (s);1@"));
        QStringList messages;
        for (const MessageBoxes::DialogContent& box : fx.boxes.dialogs)
            messages << box.message.section('\n', 1);
        QCOMPARE(messages, QStringList({"Files passed over: 3",
                                        "Files passed over: 3\nThe password typed opens none of them.",
                                        "Files passed over: 1"}));
        QVERIFY(fx.boxes.shown.isEmpty());
        QCOMPARE(fx.dialogs.shown.filter("PswDlg").size(), privateList ? 3 : 2);
        QVERIFY(fx.dialogs.actions.isEmpty());
        QVERIFY(!FolderScan::Running());
        QVERIFY(fx.window().PBSelectList->isEnabled());
        QCOMPARE(CryptModule::state().CurrentMarker, marker);
        QCOMPARE(HeldPassword(), password);
    }

    // Several enciphered files beside a public list: one box, no row; a
    // private list opened afterwards is read normally.
    void encipheredThenPrivate()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        for (int day = 0; day < 3; ++day)
            StatisticsFixture::MakeResults(folder, QString("An(0%1-05-09 14h32mn7s).sec").arg(day + 1),
                                           series("Anna", "Dupont", day), kPassword);
        fx.Open(MakeList(folder + "/Public.orv", kPupils));
        QCOMPARE(fx.boxes.dialogs.size(), 1);
        QVERIFY(fx.Rows().isEmpty());
        fx.Open(MakeList(folder + "/Private.orv", kPupils, kPassword), {kPassword});
        QCOMPARE(fx.Rows().size(), 3);
        QCOMPARE(fx.Rows()[0][6], QString("none"));
    }

    // A folder's rows are held once, compactly: a class's thousand results
    // files of ten operations take some 500 bytes each (held twice, an
    // object per cell, they took some 1,700).
    void rowsHeldOnce()
    {
        const auto heap = [] {
            const struct mallinfo2 m = mallinfo2();
            return qint64(m.uordblks + m.hblkhd);
        };
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        constexpr int kFiles = 1000;
        for (int i = 0; i < kFiles; ++i)
            StatisticsFixture::MakeResults(
                folder, QString("F%1(1).sec").arg(i),
                StatisticsFixture::MakeSeries("Anna", "Dupont", kMay.addSecs(i * 997), "1",
                                              StatisticsFixture::MakeRecords(10, {i % 10}, 9)));
        const QString list = MakeList(folder + "/List1.orv", kPupils);
        // The first opening makes what is made once.
        fx.Open(list);
        Results::Clear();
        const qint64 before = heap();
        fx.Open(list);
        QCOMPARE(fx.window().Rows.rowCount(), kFiles);
        const qint64 perFile = (heap() - before) / kFiles;
        QVERIFY2(perFile <= 900, qPrintable(QString::number(perFile)));
    }

    // The series texts, held compactly, give the review each row's records
    // as they were read, letters beyond ASCII included.
    void seriesKeptWhole()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        const QString records = QString::fromUtf8("9;÷;3;3;2;0;1;07.5;40 (s);1");
        StatisticsFixture::MakeResults(folder, "A(1).sec", series("Anna", "Dupont", 1));
        StatisticsFixture::MakeResults(
            folder, "B(1).sec",
            StatisticsFixture::MakeSeries(QString::fromUtf8("Zoé"), "Martin", kMay.addDays(2), "2", {records}));
        fx.Open(MakeList(folder + "/List1.orv", kPupils));
        QCOMPARE(names(fx.Rows()), QStringList({"Anna", QString::fromUtf8("Zoé")}));
        QCOMPARE(QString::fromUtf8(Results::state().Exercice.value(1)), records + "@");
    }

    // After a sort, the preferences' rebuild gives the rows in reading order again.
    void restoreList()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        StatisticsFixture::MakeResults(folder, "A(1).sec", series("Anna", "Dupont", 3, "07.5"));
        StatisticsFixture::MakeResults(folder, "B(1).sec", series("Bea", "Dupont", 1, "15.0"));
        StatisticsFixture::MakeResults(folder, "C(1).sec", series("Carl", "Dupont", 2, "12.5"));
        fx.Open(MakeList(folder + "/List1.orv", kPupils));
        MW& w = fx.window();
        w.LBResults->sortByColumn(ResultsRows::Date, Qt::AscendingOrder);
        QCOMPARE(names(fx.Rows()), QStringList({"Bea", "Carl", "Anna"}));
        Results::RestoreList();
        QCOMPARE(names(fx.Rows()), QStringList({"Anna", "Bea", "Carl"}));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(w.LBResults->model()->index(r, 0).data(ResultsModel::SeriesIndex).toInt(), r);
        // Never more rows than were read whole.
        Results::state().NbrExercices = 7;
        Results::RestoreList();
        QCOMPARE(fx.Rows().size(), 3);
    }

    // While a folder is read the commands are off and the window shows how
    // far it is: the list button, a list opened again, the preferences item
    // (whose dialog would rebuild the table) and a quit, held.
    void commandsOffWhileReading()
    {
        StatisticsFixture fx;
        const QString folder = fx.ListFolder();
        for (int i = 0; i < 4; ++i)
            StatisticsFixture::MakeResults(folder, QString("F%1(1).sec").arg(i), series("Anna", "Dupont", i));
        const QString list = MakeList(folder + "/List1.orv", kPupils);
        MW& w = fx.window();
        fx.files.answers << list;
        w.PBSelectList->click();
        QVERIFY(FolderScan::Running());
        QVERIFY(!w.PBSelectList->isEnabled());
        QVERIFY(w.PBReading->isVisibleTo(&w));
        QCOMPARE(w.PBReading->maximum(), 4);
        QVERIFY(!App::MenuBindings().HandlerOf(MenuItems::AidePreferences)());
        QVERIFY(fx.dialogs.shown.isEmpty());
        QVERIFY(!w.close());
        openAgain(fx, list);
        QVERIFY(StatisticsFixture::WaitForFolder());
        QVERIFY(w.PBSelectList->isEnabled());
        QVERIFY(!w.PBReading->isVisibleTo(&w));
        QCOMPARE(fx.Rows().size(), 4);
        QCOMPARE(fx.files.shown.size(), 1);
    }

    // The files read ahead come in the listing's order, each as a lone read
    // gives it, past the stretch read ahead too; a FIFO among them gives
    // nothing and nothing waits on it.
    void readAheadKeepsOrder_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("fewer than read ahead") << 3;
        QTest::newRow("past the stretch read ahead") << int(FolderScan::ReadAhead::kAhead) * 2 + 5;
    }
    void readAheadKeepsOrder()
    {
        QFETCH(int, files);
        QTemporaryDir dir;
        QList<QByteArray> paths;
        for (int k = 0; k < files; ++k) {
            paths.append(QFile::encodeName(dir.filePath(QString("F%1(1).sec").arg(k))));
            QFile f(QFile::decodeName(paths.last()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::number(k));
        }
        const int fifo = files / 2;
        QVERIFY(QFile::remove(QFile::decodeName(paths[fifo])));
        QCOMPARE(::mkfifo(paths[fifo].constData(), 0600), 0);
        FolderScan::ReadAhead ahead(paths, ResultsFile::kMostFileBytes);
        QCOMPARE(ahead.Count(), files);
        for (int k = 0; k < files; ++k) {
            const std::optional<QByteArray> bytes = ahead.Take(k);
            QCOMPARE(bytes.has_value(), k != fifo);
            if (k != fifo)
                QCOMPARE(*bytes, QByteArray::number(k));
        }
    }

    // A reading dropped long before its end (its reader waiting for the
    // batches to catch up) ends without reading the files not taken.
    void readAheadDroppedStops()
    {
        QTemporaryDir dir;
        QList<QByteArray> paths;
        for (int k = 0; k < int(FolderScan::ReadAhead::kAhead) * 4; ++k)
            paths.append(QFile::encodeName(dir.filePath(QString("missing%1.sec").arg(k))));
        {
            FolderScan::ReadAhead ahead(paths, ResultsFile::kMostFileBytes);
            QVERIFY(!ahead.Take(0));
        }
        FolderScan::ReadAhead none({}, ResultsFile::kMostFileBytes);
        QCOMPARE(none.Count(), 0);
    }

private:
    // A second opening asked while the folder is read does nothing.
    static void openAgain(StatisticsFixture& fx, const QString& list)
    {
        fx.files.answers << list;
        fx.window().PBSelectList->click();
        PendraquolixModule::Module().ReadThisFile(list);
    }
};

QTEST_MAIN(TestResultsFolder)
#include "tst_resultsfolder.moc"
