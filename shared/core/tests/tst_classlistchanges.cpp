// Two programs on one class list: what another program changed on disk
// against what a program last read or wrote, the passwords pupils chose there
// taken into the open list or told as lost, the pupil matched by his names,
// whether a file read right after a write holds what it changed, and the
// file read again under a held password.
#include "core/ClassListChanges.h"
#include "core/CryptModule.h"
#include "testsupport/LibraryFixture.h"
#include "testsupport/TestLists.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <numeric>

using ClassListChanges::Chosen;
using ClassListChanges::Comparison;
using ClassListChanges::Content;
using Named = ClassListChanges::Pupil;

Q_DECLARE_METATYPE(ClassListChanges::Content)
Q_DECLARE_METATYPE(ClassListChanges::Chosen)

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

// The box's counts: privacy, added, removed, renamed, passwords.
QList<int> countsOf(const ClassListChanges::Differences& d)
{
    return {d.privacy, int(d.added), int(d.removed), int(d.renamed), int(d.passwords)};
}

bool sameNames(const Named& a, const Named& b)
{
    return ClassListChanges::SameNames(a.name, a.firstName, b.name, b.firstName);
}

// The pupils of before paired with those of disk another way, slowly: pass
// after pass, each pupil before not paired yet, in order, takes the first
// pupil on disk not paired yet who matches him as the pass asks: the same
// names as written and the same password; the same names in capitals and
// the same password; the same names as written; the same names in
// capitals. A "no password" text is no password to match.
QList<qsizetype> pairedAnotherWay(const QList<Named>& before, const QList<Named>& disk)
{
    QList<qsizetype> paired(before.size(), -1);
    QList<bool> taken(disk.size(), false);
    for (int pass = 0; pass < 4; ++pass) {
        for (qsizetype i = 0; i < before.size(); ++i) {
            for (qsizetype k = 0; k < disk.size() && paired[i] < 0; ++k) {
                const Named& was = before[i];
                const Named& is = disk[k];
                const bool names = pass % 2 == 0 ? was.name == is.name && was.firstName == is.firstName
                                                 : sameNames(was, is);
                const bool password = pass >= 2
                                      || (!ClassListChanges::IsNoPassword(was.password) && was.password == is.password);
                if (!taken[k] && names && password) {
                    paired[i] = k;
                    taken[k] = true;
                }
            }
        }
    }
    return paired;
}

// The box's counts made another way, slowly, from the pupils paired another
// way: an unpaired pupil's slot is the number of paired pupils ahead of him
// on his side, and a slot's unpaired pupils of both sides are renamed one
// for one, the rest removed or added.
QList<int> countedAnotherWay(const Content& before, const Content& disk)
{
    const QList<qsizetype> paired = pairedAnotherWay(before.pupils, disk.pupils);
    QSet<qsizetype> pairedBefore;
    QSet<qsizetype> pairedOnDisk;
    int renamed = 0;
    int passwords = 0;
    for (qsizetype i = 0; i < paired.size(); ++i) {
        if (paired[i] < 0)
            continue;
        const Named& was = before.pupils[i];
        const Named& is = disk.pupils[paired[i]];
        renamed += was.name != is.name || was.firstName != is.firstName;
        // A password chosen where there was none is no change.
        passwords += !ClassListChanges::IsNoPassword(was.password) && was.password != is.password;
        pairedBefore.insert(i);
        pairedOnDisk.insert(paired[i]);
    }
    const auto bySlot = [](qsizetype size, const QSet<qsizetype>& paired) {
        QMap<qsizetype, int> unpaired;
        for (qsizetype i = 0; i < size; ++i)
            if (!paired.contains(i))
                ++unpaired[std::count_if(paired.cbegin(), paired.cend(), [i](qsizetype p) { return p < i; })];
        return unpaired;
    };
    const QMap<qsizetype, int> gone = bySlot(before.pupils.size(), pairedBefore);
    const QMap<qsizetype, int> come = bySlot(disk.pupils.size(), pairedOnDisk);
    int added = 0;
    int removed = 0;
    for (qsizetype slot = 0; slot <= pairedBefore.size(); ++slot) {
        const int both = std::min(gone.value(slot), come.value(slot));
        renamed += both;
        removed += gone.value(slot) - both;
        added += come.value(slot) - both;
    }
    return {before.isPrivate != disk.isPrivate, added, removed, renamed, passwords};
}

// A small list thick with namesakes (written in other letter case among
// them), and the file after a few edits of it: pupils inserted,
// removed, renamed, swapped, a password changed, a namesake put in.
std::pair<Content, Content> randomlyEdited(QRandomGenerator& random)
{
    static const QList<Named> names{{"Dupont", "Marie", "-"},  {"DUPONT", "marie", "-"}, {"Dupont", "MARIE", "-"},
                                    {"Dupont ", "Marie", "-"}, {"Dupont", "Mario", "-"}, {"Roux", "Lou", "-"},
                                    {"Blanc", "Léo", "-"}};
    static const QStringList passwords{"-", "", " ", "lys", "iris"};
    const auto any = [&random](const auto& list) { return list[random.bounded(int(list.size()))]; };
    const auto pupil = [&] {
        Named p = any(names);
        p.password = any(passwords);
        return p;
    };
    Content before{random.bounded(2) == 0, {}};
    for (int n = random.bounded(7); n > 0; --n)
        before.pupils.append(pupil());
    Content disk = before;
    if (random.bounded(8) == 0)
        disk.isPrivate = !disk.isPrivate;
    for (int n = random.bounded(5); n > 0; --n) {
        QList<Named>& p = disk.pupils;
        const int edit = random.bounded(6);
        const qsizetype at = random.bounded(int(p.size()) + 1);
        if (edit == 0)
            p.insert(at, pupil());
        if (p.isEmpty())
            continue;
        const qsizetype one = random.bounded(int(p.size()));
        if (edit == 1)
            p.removeAt(one);
        if (edit == 2) {
            const Named other = any(names);
            p[one].name = other.name;
            p[one].firstName = other.firstName;
        }
        if (edit == 3)
            p[one].password = any(passwords);
        if (edit == 4)
            p.swapItemsAt(one, random.bounded(int(p.size())));
        if (edit == 5)
            p.insert(at, {p[one].name, p[one].firstName, any(passwords)});
    }
    return {before, disk};
}

QString shown(const QList<int>& counts)
{
    QStringList numbers;
    for (const int n : counts)
        numbers << QString::number(n);
    return numbers.join(' ');
}

QString shown(const Content& c)
{
    QStringList pupils;
    for (const Named& p : c.pupils)
        pupils << p.name + "/" + p.firstName + "/" + p.password;
    return (c.isPrivate ? "private: " : "public: ") + pupils.join(", ");
}

// Pupils who share a name and first name (written in other letter case among
// them, as the pupil identification takes them for one), some without a
// password and some with one.
const QList<std::pair<QString, QString>> kNamesakes{{"Garçon", "Françoise"}, {"GARÇON", "Françoise"},
                                                    {"Martin", "Paul"},      {"MARTIN", "Paul"},
                                                    {"Martin", "paul"},      {"Roux", "Lou"}};

// Edits of one class list on two sides, each pupil followed by who he is:
// his place in before (who), or -1 for one added on the other side.
struct EditedTwice {
    Content before;
    Content disk;
    QList<qsizetype> who;
    QList<TRecord> open;
    // The other program only moved pupils before they chose passwords, and
    // the teacher only added pupils.
    bool onlyMoved = true;
    bool onlyAdded = true;
};

// A small list thick with namesakes; another program moves, removes, adds
// (a namesake, maybe with a password), renames (in other letter case, or to
// new names) pupils and changes or erases passwords; the teacher deletes,
// renames, moves pupils, gives one a password and adds pupils (namesakes
// too); then pupils of the file who have none choose their first password.
// Every password is new: one found twice is one given to two pupils.
EditedTwice namesakesEditedTwice(QRandomGenerator& random)
{
    static const QStringList none{"-", "", " "};
    int fresh = 0;
    const auto any = [&random](const auto& list) { return list[random.bounded(int(list.size()))]; };
    const auto password = [&](int newOneIn) {
        return random.bounded(newOneIn) == 0 ? QString("p%1").arg(++fresh) : any(none);
    };
    // A namesake of pupil, maybe written in other letter case.
    const auto namesakeOf = [&](const Named& p) {
        QList<std::pair<QString, QString>> alike;
        for (const auto& n : kNamesakes)
            if (ClassListChanges::SameNames(n.first, n.second, p.name, p.firstName))
                alike.append(n);
        return alike.isEmpty() ? std::pair(p.name, p.firstName) : any(alike);
    };
    const auto newNames = [&] { return std::pair(QString("Neuf%1").arg(++fresh), QString("Léa")); };
    EditedTwice e;
    for (int n = 1 + random.bounded(6); n > 0; --n) {
        const auto [name, firstName] = any(kNamesakes);
        e.before.pupils.append({name, firstName, password(2)});
    }
    e.disk = e.before;
    e.who.resize(e.before.pupils.size());
    std::iota(e.who.begin(), e.who.end(), 0);
    QList<Named>& disk = e.disk.pupils;
    for (int n = random.bounded(5); n > 0 && !disk.isEmpty(); --n) {
        const int edit = random.bounded(6);
        const qsizetype one = random.bounded(int(disk.size()));
        e.onlyMoved = e.onlyMoved && edit == 0;
        if (edit == 0) {
            const qsizetype to = random.bounded(int(disk.size()));
            disk.move(one, to);
            e.who.move(one, to);
        } else if (edit == 1) {
            disk.removeAt(one);
            e.who.removeAt(one);
        } else if (edit == 2) {
            const auto [name, firstName] = namesakeOf(disk[one]);
            const qsizetype at = random.bounded(int(disk.size()) + 1);
            disk.insert(at, {name, firstName, password(3)});
            e.who.insert(at, -1);
        } else if (edit == 3) {
            const auto [name, firstName] = random.bounded(3) ? namesakeOf(disk[one]) : newNames();
            disk[one].name = name;
            disk[one].firstName = firstName;
        } else if (!ClassListChanges::IsNoPassword(disk[one].password)) {
            disk[one].password = edit == 4 ? QString("p%1").arg(++fresh) : any(none);
        }
    }
    // A pupil the file no longer holds under his names (removed there, or
    // renamed to new ones) and one added there under them are one pupil, as
    // the pupil identification knows a pupil by his names; the one renamed
    // is then another.
    const auto capitals = [](const Named& p) { return std::pair(p.name.toUpper(), p.firstName.toUpper()); };
    QHash<std::pair<QString, QString>, QList<qsizetype>> left;
    for (qsizetype i = 0; i < e.before.pupils.size(); ++i) {
        const qsizetype k = e.who.indexOf(i);
        if (k < 0 || capitals(disk[k]) != capitals(e.before.pupils[i]))
            left[capitals(e.before.pupils[i])].append(i);
    }
    for (qsizetype k = 0; k < disk.size(); ++k) {
        QList<qsizetype>& his = left[capitals(disk[k])];
        if (e.who[k] >= 0 || his.isEmpty())
            continue;
        if (const qsizetype renamed = e.who.indexOf(his.first()); renamed >= 0)
            e.who[renamed] = -1;
        e.who[k] = his.takeFirst();
    }
    e.open = records(e.before.pupils);
    ClassListChanges::MarkOrigins(e.open);
    for (int n = random.bounded(4); n > 0; --n) {
        const int edit = random.bounded(5);
        e.onlyAdded = e.onlyAdded && edit == 0;
        if (edit == 0 || e.open.isEmpty()) {
            const auto [name, firstName] = random.bounded(2) ? namesakeOf(any(e.before.pupils)) : newNames();
            e.open.insert(random.bounded(int(e.open.size()) + 1), TRecord::Make(name, firstName, any(none)));
            continue;
        }
        const qsizetype one = random.bounded(int(e.open.size()));
        TRecord& r = e.open[one];
        if (edit == 1) {
            e.open.removeAt(one);
        } else if (edit == 2) {
            const auto [name, firstName] = random.bounded(2) ? namesakeOf(Named{r.Name(), r.FirstName(), {}})
                                                             : newNames();
            r.StudentName->Set(name);
            r.StudentFirstName->Set(firstName);
        } else if (edit == 3) {
            r.Create();
            r.StudentPsw->Set(QString("p%1").arg(++fresh));
        } else {
            e.open.move(one, random.bounded(int(e.open.size())));
        }
    }
    for (Named& p : disk)
        if (ClassListChanges::IsNoPassword(p.password) && random.bounded(2))
            p.password = QString("p%1").arg(++fresh);
    return e;
}

// What goes wrong in a save of the open list of e over its file, answering
// "Replace" where it asks: a password taken into the open list that is not
// the pupil's who chose it (nor a namesake's who had none as he had, nor,
// for one added there, that of the pupil she added under his names); a
// password held by two pupils; a first password chosen there, neither kept
// nor named in the question; a question where the other program only moved
// pupils and she only added some.
QStringList savedWrongly(const EditedTwice& e)
{
    const QList<Named>& before = e.before.pupils;
    const QList<Named>& disk = e.disk.pupils;
    const auto hadNone = [&before](qsizetype i) { return ClassListChanges::IsNoPassword(before[i].password); };
    const auto oneToAnyone = [&](qsizetype i, qsizetype j) {
        return i == j || (hadNone(i) && hadNone(j) && sameNames(before[i], before[j]));
    };
    QList<TRecord> saved = e.open;
    const Comparison c = ClassListChanges::Compare(e.before, e.disk);
    const QList<qsizetype> told = ClassListChanges::TakePasswords(disk, c, saved);
    QStringList faults;
    QHash<QString, int> holders;
    for (qsizetype i = 0; i < saved.size(); ++i) {
        const QString password = saved[i].Password();
        if (!ClassListChanges::IsNoPassword(password) && ++holders[password] == 2)
            faults << password + " held by two pupils";
        if (password == e.open[i].Password())
            continue;
        const qsizetype k = std::find_if(disk.cbegin(), disk.cend(),
                                         [&password](const Named& p) { return p.password == password; })
                            - disk.cbegin();
        const qsizetype whose = e.who.value(k, -1);
        const Named names{saved[i].Name(), saved[i].FirstName(), {}};
        const bool his = whose >= 0 ? hadNone(whose) && saved[i].Origin >= 0 && oneToAnyone(saved[i].Origin, whose)
                                    : k < disk.size() && saved[i].Origin < 0 && sameNames(names, disk[k]);
        if (!his)
            faults << password + " moved to " + names.firstName + " " + names.name;
    }
    for (qsizetype k = 0; k < disk.size(); ++k) {
        const qsizetype whose = e.who[k];
        if (whose < 0 || !hadNone(whose) || ClassListChanges::IsNoPassword(disk[k].password))
            continue;
        const bool kept = std::any_of(saved.cbegin(), saved.cend(), [&](const TRecord& r) {
            return r.Password() == disk[k].password && r.Origin >= 0 && oneToAnyone(r.Origin, whose);
        });
        if (!kept && !told.contains(k))
            faults << disk[k].password + " lost unnamed";
    }
    if (e.onlyMoved && e.onlyAdded && (c.change == Comparison::Other || !told.isEmpty()))
        faults << "asked about pupils moved";
    return faults;
}

} // namespace

class TestClassListChanges : public QObject {
    Q_OBJECT
private slots:
    void compare_data()
    {
        QTest::addColumn<Content>("disk");
        QTest::addColumn<int>("change");
        QTest::addColumn<QList<Chosen>>("chosen");
        QTest::newRow("as read") << kRead << int(Comparison::None) << QList<Chosen>{};
        QTest::newRow("another text for no password")
            << with(with(kRead, 0, ""), 2, " ") << int(Comparison::None) << QList<Chosen>{};
        QTest::newRow("one password added")
            << with(kRead, 0, "lilas") << int(Comparison::PasswordsAdded) << QList<Chosen>{{0, 0}};
        QTest::newRow("two passwords added")
            << with(with(kRead, 2, "x"), 0, "y") << int(Comparison::PasswordsAdded) << QList<Chosen>{{0, 0}, {2, 2}};
        QTest::newRow("a password changed") << with(kRead, 1, "tulipe") << int(Comparison::Other) << QList<Chosen>{};
        QTest::newRow("a password erased") << with(kRead, 1, "-") << int(Comparison::Other) << QList<Chosen>{};
        Content added = kRead;
        added.pupils.append({"Roux", "Lou", "-"});
        QTest::newRow("pupil added") << added << int(Comparison::Other) << QList<Chosen>{};
        Content removed = kRead;
        removed.pupils.removeAt(1);
        QTest::newRow("pupil removed") << removed << int(Comparison::Other) << QList<Chosen>{};
        Content renamed = kRead;
        renamed.pupils[2].firstName = "Pierre";
        QTest::newRow("pupil renamed") << renamed << int(Comparison::Other) << QList<Chosen>{};
        Content recased = kRead;
        recased.pupils[0].name = "MARTIN";
        QTest::newRow("name in capitals") << recased << int(Comparison::Other) << QList<Chosen>{};
        Content moved = kRead;
        moved.pupils.swapItemsAt(0, 2);
        QTest::newRow("pupils moved") << moved << int(Comparison::None) << QList<Chosen>{};
        QTest::newRow("pupils moved, a password added")
            << with(moved, 2, "lilas") << int(Comparison::PasswordsAdded) << QList<Chosen>{{0, 2}};
        Content removedAndBack = kRead;
        removedAndBack.pupils.append(removedAndBack.pupils.takeAt(1));
        QTest::newRow("pupil removed and added back") << removedAndBack << int(Comparison::None) << QList<Chosen>{};
        QTest::newRow("pupils moved, a password changed")
            << with(moved, 1, "tulipe") << int(Comparison::Other) << QList<Chosen>{};
        Content madePrivate = kRead;
        madePrivate.isPrivate = true;
        QTest::newRow("privacy changed") << madePrivate << int(Comparison::Other) << QList<Chosen>{};
        // A password chosen is found whatever else changed, by the pupil's names.
        Content addedAndRenamed = with(kRead, 0, "lilas");
        addedAndRenamed.pupils[1].name = "Durand";
        QTest::newRow("a password added and a pupil renamed")
            << addedAndRenamed << int(Comparison::Other) << QList<Chosen>{{0, 0}};
        Content movedAndChosen = with(moved, 2, "lilas");
        movedAndChosen.pupils.removeAt(1);
        QTest::newRow("a password added, pupils moved and removed")
            << movedAndChosen << int(Comparison::Other) << QList<Chosen>{{0, 1}};
    }
    void compare()
    {
        QFETCH(Content, disk);
        QFETCH(int, change);
        QFETCH(QList<Chosen>, chosen);
        const Comparison c = ClassListChanges::Compare(kRead, disk);
        QCOMPARE(int(c.change), change);
        QCOMPARE(c.chosen, chosen);
    }

    // A password chosen on disk goes to the pupil of the open list who was
    // at its place when the file was last read, wherever he is now and
    // whatever his name has become; it is told as not taken where the open
    // list no longer holds him or gives him another password, and the open
    // list is left as it was.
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
        QCOMPARE(ClassListChanges::TakePasswords(disk.pupils, ClassListChanges::Compare(kRead, disk), list),
                 into >= 0 ? QList<qsizetype>{} : QList<qsizetype>{0});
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
        QCOMPARE(c.chosen, (QList<Chosen>{{1, 1}}));
        QVERIFY(ClassListChanges::TakePasswords(disk.pupils, c, list).isEmpty());
        QCOMPARE(ClassListChanges::Pupils(list), disk.pupils);
    }

    // The teacher deleted a pupil who had no password, without saving; on
    // disk he and another pupil still in her list chose one each. The other
    // pupil's password is taken in (wherever the namesakes are, whatever
    // name the teacher gave him), the deleted pupil's is the one not taken,
    // and neither is counted as a password changed, also beside another
    // program's changes.
    void passwordsChosenBesideADeletion_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<bool>("otherChanges");
        QTest::newRow("Till deleted, Marie kept") << 0 << 1 << false << false;
        QTest::newRow("first namesake deleted, second kept") << 2 << 3 << false << false;
        QTest::newRow("second namesake deleted, first kept") << 3 << 2 << false << false;
        QTest::newRow("Yıldız deleted, Jürgen kept and renamed") << 4 << 5 << true << false;
        QTest::newRow("Till deleted, Marie kept, and other changes") << 0 << 1 << false << true;
    }
    void passwordsChosenBesideADeletion()
    {
        QFETCH(int, deleted);
        QFETCH(int, kept);
        QFETCH(bool, renamed);
        QFETCH(bool, otherChanges);
        LibraryFixture fx;
        const Content read{true,
                           {{"Roux", "Till", "-"},
                            {"Dupont", "Marie", "-"},
                            {"Petit", "Léa", "-"},
                            {"Petit", "Léa", "-"},
                            {"Çelik", "Yıldız", "-"},
                            {"Weiß", "Jürgen", "-"},
                            {"Braun", "Jörg", "jörg7"}}};
        QList<TRecord> open = records(read.pupils);
        ClassListChanges::MarkOrigins(open);
        open.removeAt(deleted);
        const qsizetype keptNow = kept < deleted ? kept : kept - 1;
        if (renamed)
            open[keptNow].StudentName->Set("Weiss");
        QList<Named> expected = ClassListChanges::Pupils(open);
        expected[keptNow].password = "own2";
        Content disk = with(with(read, deleted, "own1"), kept, "own2");
        if (otherChanges) {
            disk.pupils.append({"Blanc", "Léo", "-"});
            disk.pupils[6].password = "jörg8";
        }

        const Comparison c = ClassListChanges::Compare(read, disk);
        QCOMPARE(c.chosen, (QList<Chosen>{{std::min(deleted, kept), std::min(deleted, kept)},
                                          {std::max(deleted, kept), std::max(deleted, kept)}}));
        QCOMPARE(ClassListChanges::TakePasswords(disk.pupils, c, open), QList<qsizetype>{deleted});
        QCOMPARE(ClassListChanges::Pupils(open), expected);
        QCOMPARE(countsOf(ClassListChanges::Describe(read, disk)),
                 (otherChanges ? QList<int>{0, 1, 0, 0, 1} : QList<int>{0, 0, 0, 0, 0}));
    }

    // A pupil paired with no pupil of the list as last read, in the file
    // (added or renamed there) and in the open list (added or renamed by the
    // teacher), is one pupil where his names tell him apart: the only one of
    // his names so paired on either side. The password he chose in the file
    // is then his record's, as for a pupil she had before; where names do
    // not tell him apart, or she gave him another password, it is told as
    // one a replace would lose. So is one added beside a namesake who had
    // none: which of them chose is not known. A pupil of other names added
    // in the file alone is not told: a replace removes him.
    void passwordsOfPupilsPairedByTheirNames_data()
    {
        QTest::addColumn<QList<Named>>("before");
        QTest::addColumn<QList<Named>>("open");
        QTest::addColumn<QList<int>>("origins");
        QTest::addColumn<QList<Named>>("disk");
        QTest::addColumn<QList<Named>>("taken");
        QTest::addColumn<QList<int>>("untaken");
        const Named zoe{"Martin", "Zoé", "-"};
        const Named anna{"Dupont", "Anna", "-"};
        const Named paul{"Petit", "Paul", "-"};
        const Named chose{"Petit", "Paul", "pp1"};
        const Named own{"Petit", "Paul", "own"};
        QTest::newRow("added on both sides") << QList<Named>{zoe} << QList<Named>{zoe, paul} << QList<int>{0, -1}
                                             << QList<Named>{zoe, chose} << QList<Named>{zoe, chose} << QList<int>{};
        QTest::newRow("added on both sides, in other letter case")
            << QList<Named>{zoe} << QList<Named>{zoe, {"PETIT", "paul", "-"}} << QList<int>{0, -1}
            << QList<Named>{zoe, chose} << QList<Named>{zoe, {"PETIT", "paul", "pp1"}} << QList<int>{};
        QTest::newRow("added at other places")
            << QList<Named>{zoe, anna} << QList<Named>{paul, zoe, anna} << QList<int>{-1, 0, 1}
            << QList<Named>{zoe, anna, chose} << QList<Named>{chose, zoe, anna} << QList<int>{};
        QTest::newRow("added beside a namesake she had, who had a password")
            << QList<Named>{own} << QList<Named>{own, paul} << QList<int>{0, -1} << QList<Named>{own, chose}
            << QList<Named>{own, chose} << QList<int>{};
        QTest::newRow("added beside a namesake she had, who had none")
            << QList<Named>{paul} << QList<Named>{paul, paul} << QList<int>{0, -1} << QList<Named>{paul, chose}
            << QList<Named>{paul, paul} << QList<int>{1};
        QTest::newRow("renamed on both sides") << QList<Named>{zoe, anna} << QList<Named>{zoe, paul} << QList<int>{0, 1}
                                               << QList<Named>{zoe, chose} << QList<Named>{zoe, chose} << QList<int>{};
        QTest::newRow("added on both sides, another renamed on disk")
            << QList<Named>{zoe, anna} << QList<Named>{zoe, anna, paul} << QList<int>{0, 1, -1}
            << QList<Named>{zoe, {"Dupont", "Annie", "-"}, chose} << QList<Named>{zoe, anna, chose} << QList<int>{};
        QTest::newRow("she gave him the same password")
            << QList<Named>{zoe} << QList<Named>{zoe, chose} << QList<int>{0, -1} << QList<Named>{zoe, chose}
            << QList<Named>{zoe, chose} << QList<int>{};
        QTest::newRow("she gave him another password")
            << QList<Named>{zoe} << QList<Named>{zoe, own} << QList<int>{0, -1} << QList<Named>{zoe, chose}
            << QList<Named>{zoe, own} << QList<int>{1};
        QTest::newRow("added twice in the open list")
            << QList<Named>{zoe} << QList<Named>{zoe, paul, paul} << QList<int>{0, -1, -1} << QList<Named>{zoe, chose}
            << QList<Named>{zoe, paul, paul} << QList<int>{1};
        QTest::newRow("added twice on disk")
            << QList<Named>{zoe} << QList<Named>{zoe, paul} << QList<int>{0, -1} << QList<Named>{zoe, chose, paul}
            << QList<Named>{zoe, paul} << QList<int>{1};
        QTest::newRow("added twice on both sides")
            << QList<Named>{zoe} << QList<Named>{zoe, paul, paul} << QList<int>{0, -1, -1}
            << QList<Named>{zoe, paul, chose} << QList<Named>{zoe, paul, paul} << QList<int>{2};
        QTest::newRow("added on disk alone") << QList<Named>{zoe} << QList<Named>{zoe} << QList<int>{0}
                                             << QList<Named>{zoe, chose} << QList<Named>{zoe} << QList<int>{};
        QTest::newRow("renamed on disk alone") << QList<Named>{zoe, anna} << QList<Named>{zoe, anna} << QList<int>{0, 1}
                                               << QList<Named>{zoe, chose} << QList<Named>{zoe, anna} << QList<int>{1};
        const Named pol{"Petit", "Pol", "-"};
        const Named polChose{"Petit", "Pol", "pol1"};
        const Named paulAsPol{"Petit", "Paul", "pol1"};
        QTest::newRow("renamed here into names added on disk")
            << QList<Named>{zoe, pol} << QList<Named>{zoe, paul} << QList<int>{0, 1} << QList<Named>{zoe, pol, chose}
            << QList<Named>{zoe, chose} << QList<int>{};
        QTest::newRow("renamed here into names added on disk, in other letter case")
            << QList<Named>{zoe, pol} << QList<Named>{zoe, {"PETIT", "paul", "-"}} << QList<int>{0, 1}
            << QList<Named>{zoe, pol, chose} << QList<Named>{zoe, {"PETIT", "paul", "pp1"}} << QList<int>{};
        QTest::newRow("renamed here with his password into names added on disk")
            << QList<Named>{zoe, polChose} << QList<Named>{zoe, paulAsPol} << QList<int>{0, 1}
            << QList<Named>{zoe, polChose, chose} << QList<Named>{zoe, paulAsPol} << QList<int>{2};
        QTest::newRow("renamed here into names added twice on disk")
            << QList<Named>{zoe, pol} << QList<Named>{zoe, paul} << QList<int>{0, 1}
            << QList<Named>{zoe, pol, chose, paul} << QList<Named>{zoe, paul} << QList<int>{2};
        QTest::newRow("recased here, a namesake added on disk")
            << QList<Named>{zoe, paul} << QList<Named>{zoe, {"PETIT", "Paul", "-"}} << QList<int>{0, 1}
            << QList<Named>{zoe, paul, chose} << QList<Named>{zoe, {"PETIT", "Paul", "-"}} << QList<int>{2};
    }
    void passwordsOfPupilsPairedByTheirNames()
    {
        QFETCH(QList<Named>, before);
        QFETCH(QList<Named>, open);
        QFETCH(QList<int>, origins);
        QFETCH(QList<Named>, disk);
        QFETCH(QList<Named>, taken);
        QFETCH(QList<int>, untaken);
        LibraryFixture fx;
        QList<TRecord> list = records(open);
        for (qsizetype i = 0; i < list.size(); ++i)
            list[i].Origin = origins[i];
        const Comparison c = ClassListChanges::Compare({false, before}, {false, disk});
        const QList<qsizetype> told = ClassListChanges::TakePasswords(disk, c, list);
        QCOMPARE(QList<int>(told.cbegin(), told.cend()), untaken);
        QCOMPARE(ClassListChanges::Pupils(list), taken);
    }

    // A file read right after a write holds that write where it holds what
    // the write changed in the file it replaced (a pupil added, removed,
    // renamed, a password set or erased, the privacy), whatever another
    // program changed besides; a password chosen over one the write left
    // empty is the pupil's own, but the very one it erased: the erase undone.
    void holds_data()
    {
        QTest::addColumn<Content>("saved");
        QTest::addColumn<Content>("now");
        QTest::addColumn<bool>("holds");
        const Named lou{"Roux", "Lou", "-"};
        const Named leo{"Blanc", "Léo", "-"};
        Content added = kRead;
        added.pupils.append(lou);
        QTest::newRow("added, a copy") << added << added << true;
        Content addedThere = added;
        addedThere.pupils.append(leo);
        QTest::newRow("added, another added there") << added << addedThere << true;
        Content removedThere = added;
        removedThere.pupils.removeAt(1);
        QTest::newRow("added, another removed there") << added << removedThere << true;
        QTest::newRow("added, another's password changed there") << added << with(added, 1, "tulipe") << true;
        QTest::newRow("added, another's password chosen there") << added << with(added, 0, "lilas") << true;
        QTest::newRow("added, his password chosen there") << added << with(added, 3, "lilas") << true;
        QTest::newRow("added, the file as read") << added << kRead << false;
        Content recased = added;
        recased.pupils[3].name = "ROUX";
        QTest::newRow("added, his name in capitals there") << added << recased << false;
        const Content own = with(added, 3, "own");
        QTest::newRow("added with a password, another there") << own << with(added, 3, "other") << false;
        QTest::newRow("added with a password, none there") << own << added << false;
        Content removed = kRead;
        removed.pupils.removeAt(1);
        QTest::newRow("removed, a copy") << removed << removed << true;
        QTest::newRow("removed, the file as read") << removed << kRead << false;
        Content removedAndAdded = removed;
        removedAndAdded.pupils.append(lou);
        QTest::newRow("removed, another added there") << removed << removedAndAdded << true;
        Content renamed = kRead;
        renamed.pupils[2].firstName = "Pierre";
        QTest::newRow("renamed, a copy") << renamed << renamed << true;
        Content bothNames = renamed;
        bothNames.pupils.append(kRead.pupils[2]);
        QTest::newRow("renamed, the old name there too") << renamed << bothNames << false;
        QTest::newRow("password changed, a copy") << with(kRead, 1, "tulipe") << with(kRead, 1, "tulipe") << true;
        QTest::newRow("password changed, the old one there") << with(kRead, 1, "tulipe") << kRead << false;
        QTest::newRow("password erased, chosen again there") << with(kRead, 1, "-") << with(kRead, 1, "lys") << true;
        QTest::newRow("password erased, a copy") << with(kRead, 1, "-") << with(kRead, 1, "") << true;
        QTest::newRow("password erased, the file as read") << with(kRead, 1, "-") << kRead << false;
        Content readAndAdded = kRead;
        readAndAdded.pupils.append(lou);
        QTest::newRow("password erased, the old one there and another added")
            << with(kRead, 1, "-") << readAndAdded << false;
        Content readAndMoved = kRead;
        readAndMoved.pupils.move(1, 0);
        QTest::newRow("password erased, the old one there moved") << with(kRead, 1, "-") << readAndMoved << false;
        Content madePrivate = kRead;
        madePrivate.isPrivate = true;
        QTest::newRow("made private, a copy") << madePrivate << madePrivate << true;
        QTest::newRow("made private, public there") << madePrivate << kRead << false;
        QTest::newRow("nothing changed, another added there") << kRead << added << true;
        QTest::newRow("nothing changed, made private there") << kRead << madePrivate << false;
    }
    void holds()
    {
        QFETCH(Content, saved);
        QFETCH(Content, now);
        QFETCH(bool, holds);
        QCOMPARE(ClassListChanges::Holds(kRead, saved, now), holds);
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
        QCOMPARE(ClassListChanges::FollowEach(last, now).value(index), qsizetype(found));
    }

    // What the box before a replace tells of the file on disk; namesakes
    // pair by their passwords, then by their names as written, then by rank,
    // as a program follows a pupil.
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
        const Content cased{false, {{"Martin", "Paul", "-"}, {"MARTIN", "Paul", "-"}}};
        const Content casedSwapped{false, {cased.pupils[1], cased.pupils[0]}};
        QTest::newRow("namesakes in other letter case swapped") << cased << casedSwapped << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("namesakes in other letter case swapped, with passwords")
            << with(with(cased, 0, "a1"), 1, "b1") << with(with(casedSwapped, 0, "b1"), 1, "a1")
            << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("namesakes swapped, one with a password")
            << with(cased, 1, "b1") << with(with(casedSwapped, 0, "b1"), 1, "c0") << QList<int>{0, 0, 0, 0, 0};

        const Content twins{false, {{"Dupont", "Marie", "lys"}, {"Roux", "Lou", "-"}, {"Dupont", "Marie", "-"}}};
        QTest::newRow("namesakes, one password changed")
            << twins << with(twins, 0, "iris") << QList<int>{0, 0, 0, 0, 1};
        QTest::newRow("namesakes, one password chosen") << twins << with(twins, 2, "iris") << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("namesakes, one password chosen, one erased")
            << twins << with(with(twins, 2, "iris"), 0, "-") << QList<int>{0, 0, 0, 0, 1};
        Content prepended = twins;
        prepended.pupils.prepend({"Blanc", "Léo", "-"});
        QTest::newRow("namesakes moved on") << twins << prepended << QList<int>{0, 1, 0, 0, 0};
        Content firstGone = twins;
        firstGone.pupils.removeFirst();
        QTest::newRow("first namesake gone") << twins << firstGone << QList<int>{0, 0, 1, 0, 1};

        const Named x{"Blanc", "Léo", "-"};
        const Named m1{"Dupont", "Marie", "lys"};
        const Named m2{"Dupont", "Marie", "-"};
        const Named r{"Roux", "Lou", "-"};
        QTest::newRow("pupil before namesakes removed")
            << Content{false, {x, m1, m2}} << Content{false, {m1, m2}} << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("pupil before others and namesakes removed")
            << Content{false, {x, r, m1, m2}} << Content{false, {r, m1, m2}} << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("pupil before namesakes removed, one added after")
            << Content{false, {x, m1, m2}} << Content{false, {m1, m2, r}} << QList<int>{0, 1, 1, 0, 0};
        QTest::newRow("two removed before a pupil, one added after him")
            << Content{false, {x, r, m1}} << Content{false, {m1, {"Petit", "Paul", "-"}}} << QList<int>{0, 1, 2, 0, 0};
        QTest::newRow("renamed between two pupils swapped")
            << Content{false, {x, m1, r}} << Content{false, {r, {"Petit", "Paul", "lys"}, x}}
            << QList<int>{0, 0, 0, 1, 0};
    }
    void describe()
    {
        QFETCH(Content, before);
        QFETCH(Content, disk);
        QFETCH(QList<int>, counts);
        QCOMPARE(countsOf(ClassListChanges::Describe(before, disk)), counts);
        QCOMPARE(countedAnotherWay(before, disk), counts);
    }

    // The box's counts are those counted another way on thousands of random
    // edits of small lists with namesakes.
    void describeRandomEdits()
    {
        for (quint32 seed = 1; seed <= 5000; ++seed) {
            QRandomGenerator random(seed);
            const auto [before, disk] = randomlyEdited(random);
            const QList<int> described = countsOf(ClassListChanges::Describe(before, disk));
            const QList<int> expected = countedAnotherWay(before, disk);
            if (described != expected)
                QFAIL(qPrintable(QStringLiteral("seed %1\nbefore %2\ndisk %3\ncounts %4, counted another way %5")
                                     .arg(seed)
                                     .arg(shown(before), shown(disk), shown(described), shown(expected))));
        }
    }

    // On the same random edits, a file is told changed (Other) exactly where
    // the box would count a change: a file holding the same pupils and
    // passwords in another order, or one with first passwords chosen, is
    // never asked about with nothing to tell.
    void changedWhereTheBoxCountsAChange()
    {
        for (quint32 seed = 1; seed <= 5000; ++seed) {
            QRandomGenerator random(seed);
            const auto [before, disk] = randomlyEdited(random);
            const bool counted = countsOf(ClassListChanges::Describe(before, disk)) != QList<int>(5, 0);
            if ((ClassListChanges::Compare(before, disk).change == Comparison::Other) != counted)
                QFAIL(qPrintable(QStringLiteral("seed %1\nbefore %2\ndisk %3\ncounted %4")
                                     .arg(seed)
                                     .arg(shown(before), shown(disk))
                                     .arg(counted)));
        }
    }

    // On the same random edits, the pupils are paired as they are paired
    // another way, and the passwords chosen are those of the pupils paired who
    // had none and have one, but where namesakes are not told apart.
    void followEachRandomEdits()
    {
        for (quint32 seed = 1; seed <= 5000; ++seed) {
            QRandomGenerator random(seed);
            const auto [before, disk] = randomlyEdited(random);
            const QList<qsizetype> paired = pairedAnotherWay(before.pupils, disk.pupils);
            const Comparison c = ClassListChanges::Compare(before, disk);
            QList<Chosen> chosen;
            for (qsizetype i = 0; i < before.pupils.size(); ++i) {
                const qsizetype k = paired[i];
                if (k >= 0 && ClassListChanges::IsNoPassword(before.pupils[i].password)
                    && !ClassListChanges::IsNoPassword(disk.pupils[k].password) && !c.notToldApart.contains(k))
                    chosen.append({i, k});
            }
            if (ClassListChanges::FollowEach(before.pupils, disk.pupils) != paired || c.chosen != chosen)
                QFAIL(qPrintable(
                    QStringLiteral("seed %1\nbefore %2\ndisk %3").arg(seed).arg(shown(before), shown(disk))));
        }
    }

    // The teacher edits the open list while another program edits the file
    // (pupils renamed, removed and added on each side, some added on both,
    // once or twice on a side, a password set in the open list), and then
    // pupils of the file as read and pupils added on both sides choose their
    // first password there. On thousands of such random pairs, a replace
    // never loses a chosen password unnamed: each is taken into its pupil's
    // record of the open list (by his place before, or by his names for one
    // added there), or its pupil is told; and no record takes another
    // pupil's password.
    void chosenPasswordsNeverLostUnnamed()
    {
        LibraryFixture fx;
        for (quint32 seed = 1; seed <= 3000; ++seed) {
            QRandomGenerator random(seed);
            int fresh = 0;
            const auto freshName = [&fresh] { return QString("Pupil%1").arg(++fresh); };
            const auto newPupil = [&]() -> Named { return {freshName(), "Léa", random.bounded(2) ? "-" : "own"}; };
            Content before{random.bounded(2) == 0, {}};
            for (int n = 1 + random.bounded(6); n > 0; --n)
                before.pupils.append(newPupil());
            QList<TRecord> open = records(before.pupils);
            ClassListChanges::MarkOrigins(open);
            // Each pupil on disk, by his place before (-1: added there).
            Content disk = before;
            QList<qsizetype> was(before.pupils.size());
            std::iota(was.begin(), was.end(), 0);
            QStringList bothSides;
            for (int n = random.bounded(3); n > 0; --n) {
                const QString name = freshName();
                bothSides << name;
                for (int times = random.bounded(4) == 0 ? 2 : 1; times > 0; --times)
                    open.insert(random.bounded(int(open.size()) + 1), TRecord::Make(name, "Léa", "-"));
                for (int times = random.bounded(4) == 0 ? 2 : 1; times > 0; --times) {
                    const int at = random.bounded(int(disk.pupils.size()) + 1);
                    disk.pupils.insert(at, {name, "Léa", "-"});
                    was.insert(at, -1);
                }
            }
            // A pupil renamed here into names another program added there.
            if (!open.isEmpty() && random.bounded(4) == 0) {
                const QString name = freshName();
                bothSides << name;
                open[random.bounded(int(open.size()))].StudentName->Set(name);
                const int at = random.bounded(int(disk.pupils.size()) + 1);
                disk.pupils.insert(at, {name, "Léa", "-"});
                was.insert(at, -1);
            }
            for (int n = random.bounded(4); n > 0; --n) {
                const int edit = random.bounded(4);
                const int at = random.bounded(int(open.size()) + 1);
                if (edit == 0)
                    open.insert(at, TRecord::Make(freshName(), "Léa", "-"));
                if (open.isEmpty() || edit == 0)
                    continue;
                const qsizetype one = random.bounded(int(open.size()));
                if (edit == 1)
                    open.removeAt(one);
                if (edit == 2)
                    open[one].StudentName->Set(freshName());
                if (edit == 3 && open[one].StudentPsw)
                    open[one].StudentPsw->Set("teacher");
            }
            for (int n = random.bounded(4); n > 0; --n) {
                const int edit = random.bounded(3);
                const int at = random.bounded(int(disk.pupils.size()) + 1);
                if (edit == 0) {
                    disk.pupils.insert(at, newPupil());
                    was.insert(at, -1);
                }
                if (disk.pupils.isEmpty() || edit == 0)
                    continue;
                const qsizetype one = random.bounded(int(disk.pupils.size()));
                if (edit == 1) {
                    disk.pupils.removeAt(one);
                    was.removeAt(one);
                }
                if (edit == 2)
                    disk.pupils[one].name = freshName();
            }
            const auto hisNames = [&disk](const TRecord& r, qsizetype k) {
                return ClassListChanges::SameNames(r.Name(), r.FirstName(), disk.pupils[k].name,
                                                   disk.pupils[k].firstName);
            };
            QList<qsizetype> choosers;
            for (qsizetype k = 0; k < disk.pupils.size(); ++k) {
                const bool addedThere = was[k] < 0 && !bothSides.contains(disk.pupils[k].name);
                if (!addedThere && ClassListChanges::IsNoPassword(disk.pupils[k].password) && random.bounded(2)) {
                    disk.pupils[k].password = QString("chosen%1").arg(k);
                    choosers.append(k);
                }
            }

            const QList<TRecord> edited = open;
            const Comparison c = ClassListChanges::Compare(before, disk);
            const QList<qsizetype> told = ClassListChanges::TakePasswords(disk.pupils, c, open);
            for (const qsizetype k : choosers) {
                const bool kept = std::any_of(open.cbegin(), open.cend(), [&](const TRecord& r) {
                    return (was[k] >= 0 ? r.Origin == was[k] : hisNames(r, k))
                           && r.Password() == disk.pupils[k].password;
                });
                const bool listed = was[k] >= 0 || std::any_of(open.cbegin(), open.cend(), [&](const TRecord& r) {
                                        return hisNames(r, k);
                                    });
                if (!kept && !told.contains(k) && listed)
                    QFAIL(qPrintable(QStringLiteral("seed %1\nbefore %2\nopen %3\ndisk %4\nlost unnamed: %5")
                                         .arg(seed)
                                         .arg(shown(before),
                                              shown(Content{before.isPrivate, ClassListChanges::Pupils(edited)}),
                                              shown(disk), disk.pupils[k].name)));
            }
            for (qsizetype i = 0; i < open.size(); ++i) {
                if (open[i].Password() == edited[i].Password())
                    continue;
                const bool his = std::any_of(choosers.cbegin(), choosers.cend(), [&](qsizetype k) {
                    return (was[k] >= 0 ? open[i].Origin == was[k] : hisNames(open[i], k))
                           && open[i].Password() == disk.pupils[k].password;
                });
                if (!his)
                    QFAIL(qPrintable(
                        QStringLiteral("seed %1: %2 took %3").arg(seed).arg(open[i].Name(), open[i].Password())));
            }
        }
    }

    // The teacher edits the open list while another program edits the file,
    // both among namesakes, and pupils of the file then choose their first
    // password (namesakesEditedTwice). Pupils of one name who had no password
    // are one to anyone: only their place tells them apart. On thousands of
    // such pairs, a save answering "Replace" where it asks gives no password
    // to another pupil or to two, names every first password chosen there
    // that it does not keep, and asks nothing where the other program only
    // moved pupils and she only added some (savedWrongly).
    void namesakesKeepTheirOwnPasswords()
    {
        LibraryFixture fx;
        int cases = 0;
        QString first;
        for (quint32 seed = 1; seed <= 6000; ++seed) {
            QRandomGenerator random(seed);
            const EditedTwice e = namesakesEditedTwice(random);
            const QStringList faults = savedWrongly(e);
            if (faults.isEmpty())
                continue;
            if (++cases == 1)
                first = QStringLiteral("seed %1\nbefore %2\nopen %3\ndisk %4\n%5")
                            .arg(seed)
                            .arg(shown(e.before), shown(Content{false, ClassListChanges::Pupils(e.open)}),
                                 shown(e.disk), faults.join('\n'));
        }
        if (cases > 0)
            QFAIL(qPrintable(QStringLiteral("%1 of 6000 saves wrong, the first:\n").arg(cases) + first));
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
