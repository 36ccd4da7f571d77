// Name formatting of the names and first names the teacher types.
#include "classlist/AListModule.h"
#include "classlist/NameFormat.h"
#include "classlist/tests/ClassListFixture.h"

#include <QTest>

using namespace classlist;

// Each test pairs a _data slot that fills a row table with a body that QTest runs once per row,
// fetching the columns by name; every body builds a fresh ClassListFixture before calling the
// static AListModule::FormatField.
class TestNameFormat : public QObject {
    Q_OBJECT
private slots:
    // The rows show the rule: a letter that starts the text or follows a space, a straight
    // apostrophe or a hyphen is upper-cased, and every other letter is lower-cased. So "McLean"
    // becomes "Mclean" and "O'NEIL" becomes "O'Neil". Separators that repeat, lead or trail stay
    // where they are, and surrounding spaces are kept.
    void formatsEachWordPartAndHyphenatedPiece_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("lower case") << "lucas"
                                    << "Lucas";
        QTest::newRow("capitals") << "MARTIN"
                                  << "Martin";
        QTest::newRow("capital inside") << "McLean"
                                        << "Mclean";
        QTest::newRow("two words") << "paul henri"
                                   << "Paul Henri";
        QTest::newRow("apostrophe") << "d'arbois"
                                    << "D'Arbois";
        QTest::newRow("apostrophe, capitals") << "O'NEIL"
                                              << "O'Neil";
        QTest::newRow("hyphen") << "paul-henri"
                                << "Paul-Henri";
        QTest::newRow("hyphen, letter seen before") << "anne-elise"
                                                    << "Anne-Elise";
        QTest::newRow("hyphen, same letter") << "lola-louise"
                                             << "Lola-Louise";
        QTest::newRow("two hyphens") << "marie-anne-sophie"
                                     << "Marie-Anne-Sophie";
        QTest::newRow("apostrophe and hyphen") << "o'neil-smith"
                                               << "O'Neil-Smith";
        QTest::newRow("hyphen, capitals") << "DUPUIS-MARTIN"
                                          << "Dupuis-Martin";
        QTest::newRow("hyphens in a row") << "a--b"
                                          << "A--B";
        QTest::newRow("trailing hyphen") << "abc-"
                                         << "Abc-";
        QTest::newRow("leading hyphen") << "-abc"
                                        << "-Abc";
        QTest::newRow("leading apostrophe") << "'abc"
                                            << "'Abc";
        QTest::newRow("trailing apostrophe") << "abc'"
                                             << "Abc'";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one apostrophe") << "'"
                                        << "'";
        QTest::newRow("two apostrophes") << "''"
                                         << "''";
        QTest::newRow("spaces kept") << "  lucas  "
                                     << "  Lucas  ";
        // Only the straight apostrophe and the hyphen start a new part. After the typographic
        // apostrophe or the dash, the next letter stays small, as in "D’arbois".
        QTest::newRow("typographic apostrophe is a letter") << QString("d\u2019arbois") << QString("D\u2019arbois");
        QTest::newRow("dash is a letter") << QString("anne\u2013elise") << QString("Anne\u2013elise");
        // Accented letters change case like plain ones on both sides of the hyphen, so the first
        // letter of the second part is raised.
        QTest::newRow("accented") << QString("\u00c9LODIE-\u00e8ve") << QString("\u00c9lodie-\u00c8ve");
        // The sharp s has no single-letter capital, so a ß that starts a part is left as it is and
        // the result keeps the same length as the text typed.
        QTest::newRow("sharp s keeps its length") << QString("stra\u00dfe-\u00dfa") << QString("Stra\u00dfe-\u00dfa");
    }
    void formatsEachWordPartAndHyphenatedPiece()
    {
        // These rows expect changed text, so the fixture must leave FormattedNames on. The last
        // test turns it off itself.
        ClassListFixture fx;
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(AListModule::FormatField(typed), result);
    }

    // Going by the test's name, a case change whose result falls outside Mac Roman is skipped and
    // the letter is kept. The micro sign, small pi, florin and capital omega stay unchanged, while
    // ÿ and Ÿ still swap case in both directions.
    void caseChangeLeavingMacRomanKeepsTheLetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("micro sign first") << QString("\u00b5ller") << QString("\u00b5ller");
        QTest::newRow("small pi first") << QString("\u03c0erre") << QString("\u03c0erre");
        QTest::newRow("florin after a hyphen") << QString("anne-\u0192") << QString("Anne-\u0192");
        QTest::newRow("capital omega inside") << QString("A\u03a9") << QString("A\u03a9");
        QTest::newRow("y diaeresis has a Mac Roman capital") << QString("\u00ffves") << QString("\u0178ves");
        QTest::newRow("capital y diaeresis has a Mac Roman small") << QString("A\u0178") << QString("A\u00ff");
    }
    void caseChangeLeavingMacRomanKeepsTheLetter()
    {
        ClassListFixture fx;
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(AListModule::FormatField(typed), result);
    }

    void preferenceOffKeepsTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("hyphen") << "paul-henri";
        QTest::newRow("mixed") << "mcLEAN o'neil";
        QTest::newRow("empty") << "";
    }
    void preferenceOffKeepsTheTextAsTyped()
    {
        ClassListFixture fx;
        // This is set after the fixture is built so that the fixture's own setup cannot turn it
        // back on. With it off, FormatField returns the input unchanged, including the empty
        // string.
        AListModule::state().FormattedNames = false;
        QFETCH(QString, typed);
        QCOMPARE(AListModule::FormatField(typed), typed);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestNameFormat)
#include "tst_nameformat.moc"
