// French texts keep a no-break space inside their guillemets, so that a
// line never breaks between « or » and the words they quote: every text
// table of the suite and every help page, read from the sources. In a
// table's literal it is written \u00a0, in a help page &nbsp;. The check
// itself is shown a text of each kind, good and bad.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// A guillemet beside a plain space or a line break, where the quoted words
// begin or end; a guillemet holding a single letter («ł») is no quotation.
const QRegularExpression kBreakable(QStringLiteral("«[ \\t\\n]|[ \\t\\n]»"));

// The lines of text that hold a breakable guillemet, each "name:line: text".
QStringList breakable(const QString& name, const QString& text)
{
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A quotation may begin at one line's end, or end at a line's start:
        // the line break is a space.
        const QString line = (i > 0 ? QStringLiteral("\n") : QString()) + lines[i]
                             + (i + 1 < lines.size() ? QStringLiteral("\n") : QString());
        if (kBreakable.match(line).hasMatch())
            found << QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(lines[i].trimmed());
    }
    return found;
}

} // namespace

class TestFrenchQuotes : public QObject {
    Q_OBJECT
private slots:
    void check_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("literal, no-break spaces") << R"("le «\u00a0sticky bit\u00a0», chaque")" << true;
        QTest::newRow("page, no-break spaces") << "affiche «&nbsp;Bravo !&nbsp;» en bleu" << true;
        QTest::newRow("one letter named") << "ces lettres : «ł» «Ł»" << true;
        QTest::newRow("plain space after «") << "le « sticky bit\u00a0»" << false;
        QTest::newRow("plain space before »") << "le «\u00a0sticky bit »" << false;
        QTest::newRow("« at a line's end") << "la boîte «\nÀ propos&nbsp;»" << false;
        QTest::newRow("» at a line's start") << "la boîte «&nbsp;À propos\n» du" << false;
    }
    void check()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QCOMPARE(breakable("sample", text).isEmpty(), whole);
    }

    // The sources of the three programs and the shared library: text tables,
    // forms and help pages, and the tests that quote them.
    void sources_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char* folder : {"classlist", "exercise", "statistics", "shared"})
            QTest::newRow(folder) << QString::fromLatin1(folder);
    }
    void sources()
    {
        QFETCH(QString, folder);
        QDirIterator it(QStringLiteral(SUITE_SOURCE_DIR "/") + folder, {"*.cpp", "*.h", "*.ui", "*.html"}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList found;
        int files = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            found += breakable(QDir(SUITE_SOURCE_DIR).relativeFilePath(file.fileName()),
                               QString::fromUtf8(file.readAll()));
            ++files;
        }
        QVERIFY(files > 0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestFrenchQuotes)
#include "tst_frenchquotes.moc"
