// Two programs on one class list: what another program changed on disk
// against what a program last read or wrote, the passwords taken from it, the
// pupil matched by his names, and the file read again under a held password.
#include "core/ClassListChanges.h"
#include "core/CryptModule.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestLists.h"

#include <QTest>

using ClassListChanges::Comparison;
using ClassListChanges::Content;
using Named = ClassListChanges::Pupil;

Q_DECLARE_METATYPE(ClassListChanges::Content)

namespace {

const Content kRead{false, {{"Martin", "Zoé", "-"}, {"Dupont", "Anna", "rose"}, {"Petit", "Paul", ""}}};

Content with(Content c, qsizetype i, const QString& password)
{
    c.pupils[i].password = password;
    return c;
}

QList<TRecord> records(const QList<Named>& pupils)
{
    QList<TRecord> r;
    for (const Named& p : pupils)
        r.append(TRecord::Make(p.name, p.firstName, p.password));
    return r;
}

} // namespace

class TestClassListChanges : public QObject {
    Q_OBJECT
private slots:
    void compare_data()
    {
        QTest::addColumn<Content>("disk");
        QTest::addColumn<int>("change");
        QTest::addColumn<QList<qsizetype>>("added");
        QTest::newRow("as read") << kRead << int(Comparison::None) << QList<qsizetype>{};
        QTest::newRow("another text for no password")
            << with(with(kRead, 0, ""), 2, " ") << int(Comparison::None) << QList<qsizetype>{};
        QTest::newRow("one password added")
            << with(kRead, 0, "lilas") << int(Comparison::PasswordsAdded) << QList<qsizetype>{0};
        QTest::newRow("two passwords added")
            << with(with(kRead, 2, "x"), 0, "y") << int(Comparison::PasswordsAdded) << QList<qsizetype>{0, 2};
        QTest::newRow("a password changed") << with(kRead, 1, "tulipe") << int(Comparison::Other) << QList<qsizetype>{};
        QTest::newRow("a password erased") << with(kRead, 1, "-") << int(Comparison::Other) << QList<qsizetype>{};
        Content added = kRead;
        added.pupils.append({"Roux", "Lou", "-"});
        QTest::newRow("pupil added") << added << int(Comparison::Other) << QList<qsizetype>{};
        Content removed = kRead;
        removed.pupils.removeAt(1);
        QTest::newRow("pupil removed") << removed << int(Comparison::Other) << QList<qsizetype>{};
        Content renamed = kRead;
        renamed.pupils[2].firstName = "Pierre";
        QTest::newRow("pupil renamed") << renamed << int(Comparison::Other) << QList<qsizetype>{};
        Content recased = kRead;
        recased.pupils[0].name = "MARTIN";
        QTest::newRow("name in capitals") << recased << int(Comparison::Other) << QList<qsizetype>{};
        Content moved = kRead;
        moved.pupils.swapItemsAt(0, 2);
        QTest::newRow("pupils moved") << moved << int(Comparison::Other) << QList<qsizetype>{};
        Content madePrivate = kRead;
        madePrivate.isPrivate = true;
        QTest::newRow("privacy changed") << madePrivate << int(Comparison::Other) << QList<qsizetype>{};
        Content addedAndRenamed = with(kRead, 0, "lilas");
        addedAndRenamed.pupils[1].name = "Durand";
        QTest::newRow("a password added and a pupil renamed")
            << addedAndRenamed << int(Comparison::Other) << QList<qsizetype>{};
    }
    void compare()
    {
        QFETCH(Content, disk);
        QFETCH(int, change);
        QFETCH(QList<qsizetype>, added);
        const Comparison c = ClassListChanges::Compare(kRead, disk);
        QCOMPARE(int(c.change), change);
        QCOMPARE(c.added, added);
    }

    // A password added on disk goes to the pupil of the open list who was at
    // its place when the file was last read, wherever he is now and whatever
    // his name has become.
    void takePasswords_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("into");
        QTest::newRow("pupil without password") << ""
                                                << "-" << 0;
        QTest::newRow("pupil added before him") << "add first"
                                                << "-" << 1;
        QTest::newRow("pupil renamed") << "rename"
                                       << "-" << 0;
        QTest::newRow("pupils swapped") << "swap"
                                        << "-" << 2;
        QTest::newRow("pupil gone from the open list") << "remove"
                                                       << "-" << -1;
        QTest::newRow("open list holds another") << ""
                                                 << "rose" << -1;
        QTest::newRow("open list holds the same") << ""
                                                  << "lilas" << 0;
    }
    void takePasswords()
    {
        QFETCH(QString, edit);
        QFETCH(QString, open);
        QFETCH(int, into);
        LibraryFixture fx;
        const Content disk = with(kRead, 0, "lilas");
        QList<TRecord> list = records(with(kRead, 0, open).pupils);
        ClassListChanges::MarkOrigins(list);
        if (edit == "add first")
            list.prepend(TRecord::Make("Roux", "Lou", "-"));
        if (edit == "rename")
            list[0].StudentName->Set("Martin-Roux");
        if (edit == "swap")
            list.swapItemsAt(0, 2);
        if (edit == "remove")
            list.removeFirst();
        const QList<Named> before = ClassListChanges::Pupils(list);
        QCOMPARE(ClassListChanges::TakePasswords(disk.pupils, {0}, list), into >= 0);
        QList<Named> expected = before;
        if (into >= 0)
            expected[into].password = "lilas";
        QCOMPARE(ClassListChanges::Pupils(list), expected);
    }

    // Two pupils of the same name and first name each keep their own password.
    void takePasswordsTellsNamesakesApart()
    {
        LibraryFixture fx;
        const Content read{false, {{"Martin", "Zoé", "-"}, {"Martin", "Zoé", "-"}}};
        QList<TRecord> list = records(read.pupils);
        ClassListChanges::MarkOrigins(list);
        Content disk = read;
        disk.pupils[1].password = "lilas";
        const Comparison c = ClassListChanges::Compare(read, disk);
        QCOMPARE(c.added, QList<qsizetype>{1});
        QVERIFY(ClassListChanges::TakePasswords(disk.pupils, c.added, list));
        QCOMPARE(ClassListChanges::Pupils(list), disk.pupils);
    }

    // The pupil a program chose in what it last read is found in the file as
    // it is now by his rank among the pupils of his names, wherever they
    // stand.
    void follow_data()
    {
        QTest::addColumn<QList<Named>>("last");
        QTest::addColumn<QList<Named>>("now");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("found");
        const QList<Named> twins{{"Martin", "Zoé", "-"}, {"Roux", "Lou", "-"}, {"Martin", "Zoé", "-"}};
        QTest::newRow("same place") << twins << twins << 2 << 2;
        QList<Named> prepended = twins;
        prepended.prepend({"Blanc", "Léo", "-"});
        QTest::newRow("second namesake moved on") << twins << prepended << 2 << 3;
        QTest::newRow("first namesake moved on") << twins << prepended << 0 << 1;
        QTest::newRow("letter case ignored") << twins << QList<Named>{{"MARTIN", "zoé", "-"}} << 0 << 0;
        QTest::newRow("namesake gone") << twins << twins.mid(0, 2) << 2 << -1;
        QTest::newRow("pupil gone") << twins << QList<Named>{{"Blanc", "Léo", "-"}} << 1 << -1;
        const QList<Named> marie{{"Blanc", "Léo", "-"}, {"Dupont", "Marie", "-"}, {"Dupont", "Marie", "-"}};
        QTest::newRow("pupil before namesakes gone, first") << marie << marie.mid(1) << 1 << 0;
        QTest::newRow("pupil before namesakes gone, second") << marie << marie.mid(1) << 2 << 1;
        QTest::newRow("namesake in his place now, second") << marie.mid(1) << marie << 1 << 2;
    }
    void follow()
    {
        QFETCH(QList<Named>, last);
        QFETCH(QList<Named>, now);
        QFETCH(int, index);
        QFETCH(int, found);
        QCOMPARE(ClassListChanges::Follow(last, index, now),
                 found < 0 ? std::nullopt : std::optional<qsizetype>(found));
    }

    // What the box before a replace tells of the file on disk; namesakes
    // pair by rank, as a program follows a pupil.
    void describe_data()
    {
        QTest::addColumn<Content>("before");
        QTest::addColumn<Content>("disk");
        QTest::addColumn<QList<int>>("counts"); // privacy, added, removed, renamed, passwords
        QTest::newRow("same") << kRead << kRead << QList<int>{0, 0, 0, 0, 0};
        Content changed = kRead;
        changed.pupils.append({"Blanc", "Léo", "-"});
        changed.pupils[2].firstName = "Pauline";
        changed.pupils[1].password = "tulipe";
        QTest::newRow("added, renamed, password") << kRead << changed << QList<int>{0, 1, 0, 1, 1};
        Content removed = kRead;
        removed.pupils.removeFirst();
        removed.isPrivate = !kRead.isPrivate;
        QTest::newRow("removed, privacy") << kRead << removed << QList<int>{1, 0, 1, 0, 0};
        Content moved = kRead;
        moved.pupils.swapItemsAt(0, 2);
        QTest::newRow("moved only") << kRead << moved << QList<int>{0, 0, 0, 0, 0};
        Content upper = kRead;
        upper.pupils[0].name = "MARTIN";
        QTest::newRow("letter case changed") << kRead << upper << QList<int>{0, 0, 0, 1, 0};

        const Content twins{false, {{"Dupont", "Marie", "lys"}, {"Roux", "Lou", "-"}, {"Dupont", "Marie", "-"}}};
        QTest::newRow("namesakes, one password changed")
            << twins << with(twins, 0, "iris") << QList<int>{0, 0, 0, 0, 1};
        QTest::newRow("namesakes, one password added") << twins << with(twins, 2, "iris") << QList<int>{0, 0, 0, 0, 1};
        Content prepended = twins;
        prepended.pupils.prepend({"Blanc", "Léo", "-"});
        QTest::newRow("namesakes moved on") << twins << prepended << QList<int>{0, 1, 0, 0, 0};
        Content firstGone = twins;
        firstGone.pupils.removeFirst();
        QTest::newRow("first namesake gone") << twins << firstGone << QList<int>{0, 0, 1, 0, 1};
    }
    void describe()
    {
        QFETCH(Content, before);
        QFETCH(Content, disk);
        QFETCH(QList<int>, counts);
        const ClassListChanges::Differences d = ClassListChanges::Describe(before, disk);
        QCOMPARE((QList<int>{d.privacy, int(d.added), int(d.removed), int(d.renamed), int(d.passwords)}), counts);
    }

    // Names match as the pupil identification matches them: letter case
    // ignored, blanks kept, the first record found.
    void find_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("found");
        QTest::newRow("as written") << "Petit"
                                    << "Paul" << 2;
        QTest::newRow("other case") << "PETIT"
                                    << "paul" << 2;
        QTest::newRow("first of two") << "Dupont"
                                      << "Anna" << 1;
        QTest::newRow("blank kept") << "Petit "
                                    << "Paul" << -1;
        QTest::newRow("missing") << "Roux"
                                 << "Lou" << -1;
    }
    void find()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(int, found);
        LibraryFixture fx;
        QList<Named> pupils = kRead.pupils;
        pupils.append({"dupont", "ANNA", "-"});
        const std::optional<qsizetype> k = ClassListChanges::Find(records(pupils), name, firstName);
        QCOMPARE(k ? int(*k) : -1, found);
    }

    void noPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("none");
        QTest::newRow("dash") << "-" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("two blanks") << "  " << false;
        QTest::newRow("letter") << "x" << false;
    }
    void noPassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, none);
        QCOMPARE(ClassListChanges::IsNoPassword(password), none);
    }

    // A file read again opens under the list password held, public without
    // one; the ciphers keep their key either way.
    void readHeld_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("read");
        QTest::newRow("public") << ""
                                << "" << true;
        QTest::newRow("public, a password held") << ""
                                                 << "alpha" << true;
        QTest::newRow("private") << "alpha"
                                 << "alpha" << true;
        QTest::newRow("private, another password") << "beta"
                                                   << "alpha" << false;
        QTest::newRow("private, no password held") << "alpha"
                                                   << "" << false;
    }
    void readHeld()
    {
        QFETCH(QString, written);
        QFETCH(QString, held);
        QFETCH(bool, read);
        LibraryFixture fx;
        CryptModule::KeyCiphers("kept");
        const QByteArray key = CryptModule::state().PassWordForCrypt;
        const QString path = MakeList(fx.home.Documents() + "/List.orv",
                                      {{"Martin", "Zoé", "-"}, {"Dupont", "Anna", "rose"}}, written);
        const std::optional<ClassListChanges::Reading> r = ClassListChanges::ReadHeld(ReadFile(path), held);
        QCOMPARE(bool(r), read);
        if (r) {
            QCOMPARE(r->isPrivate, !written.isEmpty());
            QCOMPARE(ClassListChanges::Pupils(r->records),
                     (QList<Named>{{"Martin", "Zoé", "-"}, {"Dupont", "Anna", "rose"}}));
        }
        QCOMPARE(CryptModule::state().PassWordForCrypt, key);
    }

    void readHeldRefusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("wrong platform") << Hex("00000000 000000C8 00000000 00000000");
        QTest::newRow("count that lies") << Hex("00000000 000000C8 12B9B0A1 00000002 00000001 41 00000001 42 00000000");
        QTest::newRow("cut") << Hex("00000000 000000C8 12B9B0A1 00000001 00000002 41");
    }
    void readHeldRefusesDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        LibraryFixture fx;
        QVERIFY(!ClassListChanges::ReadHeld(bytes, QString()));
    }
};

QTEST_MAIN(TestClassListChanges)
#include "tst_classlistchanges.moc"
