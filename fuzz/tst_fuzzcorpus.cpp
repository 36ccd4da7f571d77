// Every input in the fuzz corpora, run through the reader entry of its
// target: the seeds and every input that once broke a reader.
#include "fuzz/FuzzEntries.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
QDir corpus() { return QDir(QStringLiteral(FUZZ_CORPUS_DIR)); }
} // namespace

class TestFuzzCorpus : public QObject {
    Q_OBJECT
private slots:
    // Both sides are sorted, so the comparison fails both on a target without a folder and on a
    // folder without a target; then every folder must hold at least one file.
    void everyTargetHasACorpusAndEveryCorpusATarget()
    {
        QStringList targets;
        for (const FuzzEntries::Target& t : FuzzEntries::Targets())
            targets << QString::fromLatin1(t.name);
        targets.sort();
        QCOMPARE(corpus().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), targets);
        for (const QString& name : targets)
            QVERIFY2(!QDir(corpus().filePath(name)).isEmpty(QDir::Files), qPrintable(name + " has no input"));
    }

    void replay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        // One row per corpus file, named target/file, so a failing input is named in the test
        // output.
        for (const FuzzEntries::Target& t : FuzzEntries::Targets()) {
            const QDir folder(corpus().filePath(QString::fromLatin1(t.name)));
            for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
                QTest::addRow("%s/%s", t.name, qPrintable(file))
                    << QString::fromLatin1(t.name) << folder.filePath(file);
        }
    }
    void replay()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The target name comes from Targets in replay_data; the whole file is handed to the entry
        // at once, as a fuzzing run hands it an input.
        const QString broken = FuzzEntries::Find(target)->run(file.readAll());
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
};

QTEST_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
