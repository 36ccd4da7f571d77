// The first paints told to the start-up bench: with SUITE_PAINT_LOG naming a
// file, a watched window's first paint alone appends its word and the steady
// clock's reading at that paint, and the step after it runs once the paint
// is done; without the variable nothing is written or run.
#include "widgets/PaintLog.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestPaintLog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString logPath() const { return m_dir.filePath(QStringLiteral("paints")); }

    QByteArray logged() const
    {
        QFile log(logPath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

private slots:
    void cleanup()
    {
        qunsetenv(PaintLog::kVariable);
        QFile::remove(logPath());
    }

    void firstPaintTold_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("one window") << QStringList{"main"};
        QTest::newRow("two windows, in the order they paint") << QStringList{"splash", "main"};
    }
    void firstPaintTold()
    {
        QFETCH(QStringList, words);
        qputenv(PaintLog::kVariable, logPath().toLocal8Bit());
        QVERIFY(PaintLog::Asked());
        QStringList after;
        QList<qint64> bounds;
        for (const QString& word : words) {
            QWidget window;
            window.resize(120, 80);
            PaintLog::Watch(window, word, [&after, &window, word] {
                // Run after the paint, not inside it.
                QVERIFY(!window.testAttribute(Qt::WA_WState_InPaintEvent));
                after << word;
            });
            bounds << PaintLog::Now();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(after.size(), bounds.size() / 2 + 1);
            // Painted again: nothing more.
            window.repaint();
            QCoreApplication::processEvents();
            bounds << PaintLog::Now();
        }
        QCOMPARE(after, words);
        const QList<QByteArray> lines = logged().split('\n');
        QCOMPARE(lines.size(), words.size() + 1);
        QVERIFY(lines.last().isEmpty());
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QList<QByteArray> fields = lines[i].split(' ');
            QCOMPARE(fields.size(), 2);
            QCOMPARE(QString::fromUtf8(fields[0]), words[i]);
            bool number = false;
            const qint64 at = fields[1].toLongLong(&number);
            QVERIFY(number);
            QVERIFY(at >= bounds[2 * i] && at <= bounds[2 * i + 1]);
        }
    }

    void nothingWithoutTheVariable()
    {
        QVERIFY(!PaintLog::Asked());
        bool ran = false;
        QWidget window;
        PaintLog::Watch(window, QStringLiteral("main"), [&ran] { ran = true; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(!ran);
        QVERIFY(window.findChildren<QObject*>().isEmpty());
        QVERIFY(!QFile::exists(logPath()));
    }
};

QTEST_MAIN(TestPaintLog)
#include "tst_paintlog.moc"
