// The pupil list text file: its lines, code page 1252, and its failures.
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/PupilList.h"
#include "exercise/PupilListText.h"
#include "exercise/tests/ExerciseFixture.h"

#include <QFile>
#include <QTest>

using namespace exercise;

using Box = App::ListBoxText;
// Registers the list-box type with Qt's meta-type system, which addColumn and QFETCH need before a
// Box can be stored in a data row.
Q_DECLARE_METATYPE(Box)

class TestPupilListText : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QStringList>("lines");
        // The tab in the heading is written as a semicolon, and with no rows only the heading line
        // is produced.
        QTest::newRow("no rows") << Box{"Name\tFirst", 2, {}} << QStringList{"Name;First"};
        // With zero columns, each row still yields an empty line, so two rows plus the heading
        // give three lines.
        QTest::newRow("no columns") << Box{"", 0, {{"a"}, {"b"}}} << QStringList{"", "", ""};
        // Only the first cell of each row is written when the column count is 1, so "Anna" is
        // dropped.
        QTest::newRow("one column, no headings") << Box{"", 1, {{"Dupont", "Anna"}}} << QStringList{"", "Dupont"};
        // A semicolon inside a cell is not escaped, and the one-cell heading is padded to two
        // columns as "N;".
        QTest::newRow("semicolon kept") << Box{"N", 2, {{"a;b", "c"}}} << QStringList{"N;", "a;b;c"};
    }
    void lines()
    {
        QFETCH(Box, box);
        QFETCH(QStringList, lines);
        QCOMPARE(App::ListLines(box), lines);
    }

    void writtenInCodePage1252()
    {
        ExerciseFixture fx;
        const QString path = fx.home.Documents() + "/pupils.txt";
        App::WriteListbox(Box{"Nom", 1, {{QString::fromUtf8("Léa")}, {QString::fromUtf8("Œil€")}}}, path);
        QCOMPARE(ExerciseFixture::ReadFile(path), QByteArray("Nom\nL\xE9"
                                                             "a\n\x8C"
                                                             "il\x80\n"));
        // A successful write shows no message box.
        QVERIFY(fx.boxes.shown.isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("no such folder") << "/Gone/pupils.txt" << QString("N");
        // The path is valid here, so only the unencodable name causes the refusal.
        QTest::newRow("not in code page 1252") << "/pupils.txt" << QString::fromUtf8("Ω");
    }
    void refused()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        ExerciseFixture fx;
        App::WriteListbox(Box{"", 1, {{name}}}, fx.home.Documents() + path);
        QCOMPARE(fx.boxes.shown.size(), 1);
        QCOMPARE(fx.boxes.shown[0].text, QString("pupils.txt: Write error."));
        QCOMPARE(fx.boxes.shown[0].title, QString("Warning !"));
        // Neither refusal leaves a file behind, not even a partial one.
        QVERIFY(!QFile::exists(fx.home.Documents() + path));
    }

    void updateList_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("fileSet");
        QTest::newRow("changed") << true << true;
        QTest::newRow("unchanged") << false << true;
        QTest::newRow("no file") << true << false;
    }
    void updateList()
    {
        QFETCH(bool, changed);
        QFETCH(bool, fileSet);
        ExerciseFixture fx;
        // The list is loaded with Martin before Dupont, so the sorted output below shows the rows
        // are reordered.
        PupilList::ReadBinData(MakeList(fx.ListFolder() + "/List1.orv", {{"Martin", "Zoé"}, {"Dupont", "Anna"}}));
        const QString path = fx.home.Documents() + "/pupils.txt";
        App::state().ListFile = fileSet ? path : QString();
        fx.window().LBStudentsChanged = changed;
        App::UpdateList();
        // The changed flag is cleared in every case, even when nothing is written.
        QVERIFY(!fx.window().LBStudentsChanged);
        QCOMPARE(QFile::exists(path), changed && fileSet);
        if (changed && fileSet)
            QCOMPARE(ExerciseFixture::ReadFile(path), QByteArray("\nDupont\nMartin\n"));
    }
};

QTEST_MAIN(TestPupilListText)
#include "tst_pupillisttext.moc"
