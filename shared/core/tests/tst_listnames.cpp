// The names of an open class list: the list name cut from the file's name,
// the label with the four folders above it, its folder, and the prefix of a
// pupil's results files.
#include "core/ListNames.h"

#include <QTest>

// Each row checks the list name, its labels with two separators, its folder, the extension test
// and the results-file prefix.
class TestListNames : public QObject {
    Q_OBJECT
private slots:
    void listNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("folder");
        // The label joins the four folders above the file, School through Room2, then the list
        // name; the folder is the path up to its last slash.
        QTest::newRow("worked example")
            << "/home/teacher/Documents/QuimbalestradonData/School/(2008-2009)/Grade4/Room2/List1.orv"
            << "List1"
            << "School->(2008-2009)->Grade4->Room2->List1"
            << "/home/teacher/Documents/QuimbalestradonData/School/(2008-2009)/Grade4/Room2/";
        // With fewer than four folders, the missing ones are empty, so separators repeat at the
        // front.
        QTest::newRow("one folder") << "/srv/List1.orv"
                                    << "List1"
                                    << "->->->srv->List1"
                                    << "/srv/";
        QTest::newRow("at the root") << "/List1.orv"
                                     << "List1"
                                     << "->->->->List1"
                                     << "/";
        // A name without the extension is kept whole.
        QTest::newRow("no extension") << "/a/b/Class 4B"
                                      << "Class 4B"
                                      << "->->a->b->Class 4B"
                                      << "/a/b/";
        // ".orv" strips ".ORV", so the extension is matched without regard to case.
        QTest::newRow("extension in capitals") << "/a/List.ORV"
                                               << "List"
                                               << "->->->a->List"
                                               << "/a/";
    }
    void listNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, folder);
        const QString display = path.section('/', -1);
        QCOMPARE(ListNames::ListName(display, ".orv"), name);
        QCOMPARE(ListNames::ListLabel(path, name, "->"), label);
        // The statistics program puts a colon before the list name.
        QCOMPARE(ListNames::ListLabel(path, name, ":"), label.left(label.size() - name.size() - 2) + ":" + name);
        QCOMPARE(ListNames::TargetFolder(path), folder);
    }

    void listExtension_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("found");
        QTest::newRow("list") << "List1.orv" << true;
        QTest::newRow("hidden extension") << "List1" << false;
        // A name that is only the extension doesn't count as having one.
        QTest::newRow("starts with it") << ".orv" << false;
        // The extension counts anywhere past the start, here before ".bak".
        QTest::newRow("inside") << "a.orv.bak" << true;
    }
    void listExtension()
    {
        QFETCH(QString, display);
        QFETCH(bool, found);
        QCOMPARE(ListNames::HasListExtension(display), found);
        // Before any list with the extension was read, the whole name is the list name.
        QCOMPARE(ListNames::ListName(display, QString()), display);
    }

    void prefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("prefix");
        // The prefix is the first two letters of the name, then of the first name; a one-letter
        // part gives its one letter, as "D" and "Je" make "DJe".
        QTest::newRow("long names") << "Dupont"
                                    << "Jean"
                                    << "DuJe";
        QTest::newRow("one-letter name") << "D"
                                         << "Jean"
                                         << "DJe";
        QTest::newRow("both one letter") << "D"
                                         << "J"
                                         << "DJ";
    }
    void prefix()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(QString, prefix);
        QCOMPARE(ListNames::PrefixName(name, firstName), prefix);
    }
};

QTEST_MAIN(TestListNames)
#include "tst_listnames.moc"
