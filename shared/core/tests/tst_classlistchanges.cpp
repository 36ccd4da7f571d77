// Two programs on one class list: what another program changed on disk
// against what a program last read or wrote, the passwords taken from it, the
// pupil matched by his names, and the file read again under a held password.
#include "ClassListChanges.h"
#include "CryptModule.h"
#include "LibraryFixture.h"
#include "TestLists.h"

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
        QTest::newRow("another text for no password") << with(with(kRead, 0, ""), 2, " ") << int(Comparison::None)
                                                      << QList<qsizetype>{};
        QTest::newRow("one password added") << with(kRead, 0, "lilas") << int(Comparison::PasswordsAdded)
                                            << QList<qsizetype>{0};
        QTest::newRow("two passwords added") << with(with(kRead, 2, "x"), 0, "y") << int(Comparison::PasswordsAdded)
                                             << QList<qsizetype>{0, 2};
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
        QTest::newRow("a password added and a pupil renamed") << addedAndRenamed << int(Comparison::Other)
                                                              << QList<qsizetype>{};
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

    // The passwords added on disk go to the same pupils of the open list,
    // found by their names whatever their order there.
    void takePasswords_data()
    {
        QTest::addColumn<QList<Named>>("open");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("password");
        QTest::newRow("pupil without password") << kRead.pupils << true << "lilas";
        QList<Named> edited = kRead.pupils;
        edited.prepend({"Roux", "Lou", "-"});
        edited[1].name = "MARTIN";
        QTest::newRow("list edited meanwhile") << edited << true << "lilas";
        QTest::newRow("pupil gone from the open list") << kRead.pupils.mid(1) << false << "";
        QTest::newRow("open list holds another") << with(kRead, 0, "rose").pupils << false << "rose";
        QTest::newRow("open list holds the same") << with(kRead, 0, "lilas").pupils << true << "lilas";
    }
    void takePasswords()
    {
        QFETCH(QList<Named>, open);
        QFETCH(bool, taken);
        QFETCH(QString, password);
        LibraryFixture fx;
        const Content disk = with(kRead, 0, "lilas");
        QList<TRecord> list = records(open);
        const QList<Named> before = ClassListChanges::Pupils(list);
        QCOMPARE(ClassListChanges::TakePasswords(disk.pupils, {0}, list), taken);
        QList<Named> expected = before;
        if (taken) {
            const qsizetype k = *ClassListChanges::Find(list, "Martin", "Zoé");
            expected[k].password = "lilas";
        }
        QCOMPARE(ClassListChanges::Pupils(list), expected);
        if (const std::optional<qsizetype> k = ClassListChanges::Find(list, "martin", "zoé"))
            QCOMPARE(list[*k].StudentPsw->StrOriginal, password.isEmpty() ? QString("-") : password);
    }

    // Names match as the pupil identification matches them: letter case
    // ignored, blanks kept, the first record found.
    void find_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("found");
        QTest::newRow("as written") << "Petit" << "Paul" << 2;
        QTest::newRow("other case") << "PETIT" << "paul" << 2;
        QTest::newRow("first of two") << "Dupont" << "Anna" << 1;
        QTest::newRow("blank kept") << "Petit " << "Paul" << -1;
        QTest::newRow("missing") << "Roux" << "Lou" << -1;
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
        QTest::newRow("public") << "" << "" << true;
        QTest::newRow("public, a password held") << "" << "alpha" << true;
        QTest::newRow("private") << "alpha" << "alpha" << true;
        QTest::newRow("private, another password") << "beta" << "alpha" << false;
        QTest::newRow("private, no password held") << "alpha" << "" << false;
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
