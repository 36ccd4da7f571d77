// Release notes reduced to their safe form: what is kept, what becomes text,
// what is dropped, and the bounds on nesting and size; then the largest safe
// forms laid out, holding no more than they promise.
#include "services/ReleaseNotes.h"
#include "testsupport/ReleaseNotesCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

// Qt Test runs each private slot below as a test function; a slot whose name ends in _data fills
// the table that QFETCH reads in the slot of the same name without the suffix, one run per row.
class TestReleaseNotes : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs raw notes with the exact safe form expected. Rows are grouped by whether
    // markup is kept, turned into plain text, dropped, or cut off by the nesting bounds.
    void safeHtml_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("safe");
        // Kept.
        QTest::newRow("ordinary notes")
            << "<html><body><h2>What is new</h2><p>Tables open <b>twice</b> as <em>fast</em>.</p>"
               "<ul><li>Quicker</li><li>Fewer <strong>bugs</strong></li></ul></body></html>"
            << "<h2>What is new</h2><p>Tables open <b>twice</b> as <i>fast</i>.</p>"
               "<ul><li>Quicker</li><li>Fewer <b>bugs</b></li></ul>";
        // Upper-case tags come out lower-case, and an item left open is closed before the next
        // item and before the list ends.
        QTest::newRow("numbered list and line break") << "<OL><LI>One<BR>line two<LI>Two</OL>"
                                                      << "<ol><li>One<br>line two</li><li>Two</li></ol>";
        QTest::newRow("nested list") << "<ul><li>a<ul><li>b</li></ul>c</li></ul>"
                                     << "<ul><li>a<ul><li>b</li></ul>c</li></ul>";
        // The crossed tags are made to nest: i is closed before b closes, then reopened for z, so
        // every close matches the tag last opened.
        QTest::newRow("bold and italic crossed") << "<p><b>x<i>y</b>z</i></p>"
                                                 << "<p><b>x<i>y</i></b><i>z</i></p>";
        QTest::newRow("text outside a paragraph") << "Hello <i>you</i>"
                                                  << "<p>Hello <i>you</i></p>";
        // A paragraph opened inside h3 splits the heading in two, A and B. The stray C after the
        // close then gets a paragraph of its own.
        QTest::newRow("heading across a paragraph") << "<h3>A<p>B</h3>C"
                                                    << "<h3>A</h3><h3>B</h3><p>C</p>";
        // Made text.
        QTest::newRow("link") << "<p>See <a href=\"https://x.example/\">our site</a>.</p>"
                              << "<p>See our site.</p>";
        // The picture is replaced by its alt text, which stays escaped. The src value is never
        // part of the output.
        QTest::newRow("picture with alternative text") << "<p>A <img src=\"/etc/passwd\" alt=\"big &amp; red\"> B</p>"
                                                       << "<p>A big &amp; red B</p>";
        // A picture with no alt text, or with an empty one, adds nothing. The whole result is the
        // empty string, not an empty paragraph.
        QTest::newRow("picture without") << "<img src=\"/dev/stdin\"><img src=x alt=''>"
                                         << "";
        // Cells of a row are joined by one space, and each row becomes a paragraph of its own.
        QTest::newRow("table")
            << "<table><tr><th>Version</th><td>Date</td></tr><tr><td>2.1</td><td>May</td></tr></table>"
            << "<p>Version Date</p><p>2.1 May</p>";
        QTest::newRow("item outside a list") << "<li>alone</li>"
                                             << "<p>alone</p>";
        QTest::newRow("text directly in a list") << "<ul>loose<li>item</ul>"
                                                 << "<ul><li>loose</li><li>item</li></ul>";
        // A heading inside an item is reduced to its text, followed by a line break.
        QTest::newRow("heading in an item") << "<ul><li><h1>Big</h1>text</li></ul>"
                                            << "<ul><li>Big<br>text</li></ul>";
        QTest::newRow("unknown elements") << "<p><span style=\"color:red\">red</span><font size=9>big</font></p>"
                                          << "<p>redbig</p>";
        // Named and numeric references decode to characters. A reference to 0, or to anything past
        // U+10FFFF, becomes U+FFFD. An unknown name, a bare ampersand and an empty hex reference
        // are kept as literal text, with the ampersand escaped.
        QTest::newRow("references") << "&lt;b&gt; &eacute;t&eacute; &#233; &#xE9; &#0; &#x110000; &bogus; a&b &#x;"
                                    << "<p>&lt;b&gt; été é é \ufffd \ufffd &amp;bogus; a&amp;b &amp;#x;</p>";
        QTest::newRow("a lone less-than") << "1 < 2 > 0"
                                          << "<p>1 &lt; 2 &gt; 0</p>";
        // Dropped.
        QTest::newRow("script, style, title, comment")
            << "<title>T</title><style>p{}</style><script>if (a<b) x()</script><!-- <img src=x> -->"
               "<!DOCTYPE html><?xml x?>Text<link rel=stylesheet href=/x.css>"
            << "<p>Text</p>";
        // Attribute values are skipped as a whole, even when they hold > or markup. A div becomes
        // a paragraph.
        QTest::newRow("attributes are not read")
            << "<p style=\"background:url(/x)\" onclick='<b>'>Hi</p><div title=\"a>b\">Yo</div>"
            << "<p>Hi</p><p>Yo</p>";
        // A tag still open when the input ends drops everything from its < onwards. The text
        // before it is kept.
        QTest::newRow("unclosed tag ends the notes") << "<p>Kept</p><img src=\"/x"
                                                     << "<p>Kept</p>";
        QTest::newRow("unclosed script ends the notes") << "<p>Kept</p><script>x"
                                                        << "<p>Kept</p>";
        QTest::newRow("unclosed comment ends the notes") << "<p>Kept</p><!-- x"
                                                         << "<p>Kept</p>";
        QTest::newRow("blanks between blocks") << "<p>a</p>\n  \n<p>b</p>"
                                               << "<p>a</p><p>b</p>";
        // An unpaired high surrogate becomes U+FFFD in place, and the letters on either side are
        // kept.
        QTest::newRow("lone surrogate") << QString("a") + QChar(0xd800) + "b"
                                        << "<p>a\ufffdb</p>";
        // Nesting bounded.
        QTest::newRow("30 nested tables")
            << QString("<table><tr><td>").repeated(30) + "deep" + QString("</td></tr></table>").repeated(30)
            << "<p>deep</p>";
        // Only four lists deep are kept. The fifth and sixth items come out as sibling items
        // inside the fourth list, which gives three x items there before the four closes.
        QTest::newRow("lists deeper than kept")
            << QString("<ul><li>x").repeated(6) + QString("</li></ul>").repeated(6)
            << QString("<ul><li>x").repeated(4) + "</li><li>x</li><li>x" + QString("</li></ul>").repeated(4);
        // The list opened inside b lies below the kept depth, so it is dropped and its text b
        // joins the bold run as abc. The four open lists are then closed at the end.
        QTest::newRow("bold across a list deeper than kept")
            << QString("<ul><li>x").repeated(4) + "<b>a<ul>b</ul>c</b>"
            << QString("<ul><li>x").repeated(4) + "<b>abc</b>" + QString("</li></ul>").repeated(4);
    }
    // Besides the exact expected form, the result must pass SafeHtmlProblem. Feeding the result
    // back through SafeHtml must also return it unchanged, so the safe form is a fixed point.
    void safeHtml()
    {
        QFETCH(QString, notes);
        QFETCH(QString, safe);
        const QString result = ReleaseNotes::SafeHtml(notes);
        QCOMPARE(result, safe);
        QCOMPARE(SafeHtmlProblem(result), QString());
        QCOMPARE(ReleaseNotes::SafeHtml(result), result);
    }

    void sizeIsBounded_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("text") << QString(2 * ReleaseNotes::kMaxHtml, u'x');
        QTest::newRow("headings") << QString("<h1>T</h1>").repeated(ReleaseNotes::kMaxHtml);
        // Each of these three characters must be escaped, so 3 input characters become 13 output
        // characters (&lt;&amp;&gt;). The output therefore grows faster than the input.
        QTest::newRow("escaped text") << QString("<&>").repeated(ReleaseNotes::kMaxHtml);
        QTest::newRow("paragraphs") << QString("<p>x</p>").repeated(ReleaseNotes::kMaxHtml);
        QTest::newRow("deep items, bold italic")
            << QString("<ol><li><b>a<i>b").repeated(8) + QString("<li>c<br>").repeated(ReleaseNotes::kMaxHtml);
        // The paragraph begins exactly kMaxInput characters in. The test requires it to be absent,
        // so nothing at or past that offset is read.
        QTest::newRow("input beyond the limit") << QString(ReleaseNotes::kMaxInput, u' ') + "<p>never read</p>";
    }
    // The safe form stays within its size and number of blocks, closes what
    // it opened and leaves out only the end.
    void sizeIsBounded()
    {
        QFETCH(QString, notes);
        const QString result = ReleaseNotes::SafeHtml(notes);
        QCOMPARE(SafeHtmlProblem(result), QString());
        QVERIFY(result.size() <= ReleaseNotes::kMaxHtml);
        // Blocks are counted by their opening tags, written in lower case without attributes, as
        // in every expected form above.
        const qsizetype blocks = result.count("<p>") + result.count("<li>")
                                 + result.count(QRegularExpression("<h[1-6]>"));
        QVERIFY(blocks <= ReleaseNotes::kMaxBlocks);
        QVERIFY(!result.contains("never read"));
        // The output may fall short only near a limit. It must be empty, within 200 characters of
        // kMaxHtml, or at exactly kMaxBlocks blocks; anything else means content was lost early.
        // On failure the block count is printed.
        QVERIFY2(result.isEmpty() || result.size() > ReleaseNotes::kMaxHtml - 200 || blocks == ReleaseNotes::kMaxBlocks,
                 qPrintable(QString::number(blocks)));
    }

    void plainText()
    {
        // Plain text keeps markup characters and newlines exactly as given.
        QCOMPARE(ReleaseNotes::SafePlainText(u"a <b>\n"), QString("a <b>\n"));
        // kMaxHtml - 1 letters plus an emoji, which is two UTF-16 units, make kMaxHtml + 1 units.
        // The whole emoji is dropped rather than split.
        const QString emoji = QString(ReleaseNotes::kMaxHtml - 1, u'x') + QString::fromUtf8("\xf0\x9f\x98\x80");
        QCOMPARE(ReleaseNotes::SafePlainText(emoji), QString(ReleaseNotes::kMaxHtml - 1, u'x'));
    }

    void largestFormsLaidOut_data()
    {
        QTest::addColumn<QString>("notes");
        // Each named input from LargestNotes becomes a row of its own.
        for (const auto& [name, notes] : LargestNotes())
            QTest::newRow(qPrintable(name)) << notes;
    }
    // The largest safe forms are laid out as what they promise: no table
    // (nested tables took minutes to lay out before they were made text), no
    // list nested deeper than kept, no more characters than kept. The time
    // the layout takes, beside that of the same text unformatted:
    // bench_releasenotes.
    void largestFormsLaidOut()
    {
        QFETCH(QString, notes);
        QTextDocument document;
        // A fixed width of 480 makes the layout wrap lines the same way on each run.
        document.setTextWidth(480);
        document.setHtml(ReleaseNotes::SafeHtml(notes));
        // A positive height confirms that the layout actually ran over the content.
        QVERIFY(document.documentLayout()->documentSize().height() > 0);
        QCOMPARE(SafeDocumentProblem(document), QString());
        // The laid-out document may hold no more characters than kMaxHtml. On failure the count is
        // printed.
        QVERIFY2(document.characterCount() <= ReleaseNotes::kMaxHtml,
                 qPrintable(QString::number(document.characterCount())));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every slot. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestReleaseNotes)
#include "tst_releasenotes.moc"
