// The school year and the list folder tree.
#include "classlist/AListModule.h"
#include "classlist/ListFolders.h"
#include "classlist/tests/ClassListFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace classlist;

// Qt test class for the school-year label and the list-folder helpers of AListModule. Each slot
// builds its own ClassListFixture, and expected paths are built from fx.home.Documents().
class TestListFolders : public QObject {
    Q_OBJECT
private slots:
    void schoolYear_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("year");
        // These two rows pin the boundary. 2025-08-31 still belongs to the year that began in
        // 2024, giving "(2024-2025)". From 2025-09-01 the year starting in 2025 applies, giving
        // "(2025-2026)".
        QTest::newRow("end of august") << QDate(2025, 8, 31) << "(2024-2025)";
        QTest::newRow("first of september") << QDate(2025, 9, 1) << "(2025-2026)";
        // A January date belongs to the year that began the previous September: 2026-01-15 gives
        // "(2025-2026)".
        QTest::newRow("january") << QDate(2026, 1, 15) << "(2025-2026)";
        QTest::newRow("december") << QDate(2026, 12, 14) << "(2026-2027)";
    }
    void schoolYear()
    {
        QFETCH(QDate, day);
        QFETCH(QString, year);
        QCOMPARE(AListModule::GetScolarYear(day), year);
    }

    void chainFindsOrMakesEachLevel()
    {
        ClassListFixture fx;
        const QStringList levels = {"École Jules-Ferry", "(2025-2026)", "CM1", "Salle 12"};
        // The second run meets folders the first run made, so SetBasicFolder and AddFolder must
        // succeed on existing directories and return the same path.
        for (int run = 0; run < 2; ++run) {
            QString folder;
            QVERIFY(AListModule::SetBasicFolder("QuimbalestradonData", folder));
            for (const QString& name : levels)
                QVERIFY(AListModule::AddFolder(QString(folder), folder, name));
            // Levels are joined with '/', so the path ends in "/QuimbalestradonData/École
            // Jules-Ferry/(2025-2026)/CM1/Salle 12", with accents and spaces kept as given.
            QCOMPARE(folder, fx.home.Documents() + "/QuimbalestradonData/" + levels.join('/'));
            QVERIFY(QFileInfo(folder).isDir());
        }
    }

    void existingFileCountsAsTheFolder()
    {
        ClassListFixture fx;
        // Documents is created first so the plain file can be written at Documents/Data.
        QDir().mkpath(fx.home.Documents());
        QFile file(fx.home.Documents() + "/Data");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString folder;
        // A plain file already at the path is accepted: SetBasicFolder returns true and reports
        // the file's own path.
        QVERIFY(AListModule::SetBasicFolder("Data", folder));
        QCOMPARE(folder, file.fileName());
    }

    void folderNamesNeverLeaveTheirParent_data()
    {
        QTest::addColumn<QString>("name");
        // Each row is empty, names the folder itself or its parent, holds a separator or embeds a
        // NUL character, and all of them must be refused.
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("climbing") << "../../etc";
        QTest::newRow("nul") << QString("a") + QChar(u'\0') + "b";
    }
    void folderNamesNeverLeaveTheirParent()
    {
        ClassListFixture fx;
        QFETCH(QString, name);
        // The same name must be refused by all three calls: the name check, the base folder and a
        // child folder.
        QVERIFY(!AListModule::IsFolderName(name));
        QString folder;
        QVERIFY(!AListModule::SetBasicFolder(name, folder));
        QVERIFY(!AListModule::AddFolder(fx.home.Documents(), folder, name));
        // Parentheses and a hyphen are allowed, so a school-year label from GetScolarYear is a
        // usable level name.
        QVERIFY(AListModule::IsFolderName("(2025-2026)"));
    }

    void folderThatCannotBeMadeGivesFalse()
    {
        ClassListFixture fx;
        QDir().mkpath(fx.home.Documents());
        // The parent is a regular file, so no directory can be made inside it.
        const QString parent = fx.home.Documents() + "/plain file";
        QFile file(parent);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString folder;
        QVERIFY(!AListModule::AddFolder(parent, folder, "inside"));
        // Besides returning false, AddFolder must leave nothing at the child path.
        QVERIFY(!QFileInfo::exists(parent + "/inside"));
    }
};

QTEST_MAIN(TestListFolders)
#include "tst_listfolders.moc"
