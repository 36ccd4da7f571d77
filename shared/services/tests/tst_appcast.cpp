// The update feed read headless: good, empty, malformed and hostile feeds,
// the choice of the best item, and the addresses a fetch may reach.
#include "core/ModuleState.h"
#include "services/SUAppcast.h"
#include "services/SUFramework.h"
#include "testsupport/TestFeed.h"

#include <QTest>

namespace {

// Puts the error pointer before fromFile, unlike Parse, so most tests pass the data alone;
// fromFile defaults to false, a feed not read from a file.
std::optional<SUAppcast> parse(const QByteArray& data, QString* error = nullptr, bool fromFile = false)
{
    return SUAppcast::Parse(data, fromFile, error);
}

// Dereferences Parse's result, so only texts that parse may be given.
SUVersion::Fields v(const char* text) { return *SUVersion::Parse(QString::fromLatin1(text)); }

} // namespace

class TestAppcast : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, so a setting such as allowLoopbackHttp does not carry into the next
    // one.
    void cleanup() { ModuleStates::ResetAll(); }

    void goodFeed()
    {
        // The first item fills every field, its notes link padded with spaces that the parse
        // drops; the second, from TestFeedItem, has no notes link, signature or short version.
        const QByteArray data = TestFeed(
            "<item><title>Pendraquolix 2.1.0</title>"
            "<sparkle:releaseNotesLink> https://www.koravendel.example/notes/2.1.0.html </sparkle:releaseNotesLink>"
            "<enclosure url=\"https://dl.example/Pendraquolix-2.1.0.zip\" sparkle:version=\"2.1.0\""
            " sparkle:shortVersionString=\"2.1\" sparkle:dsaSignature=\"MC0CFQCX\"/></item>"
            + TestFeedItem("1.5.0"));
        QString error;
        const auto appcast = parse(data, &error);
        QVERIFY2(appcast, qPrintable(error));
        QCOMPARE(appcast->items.size(), 2);
        // skipped counts the items left out of the list; none here.
        QCOMPARE(appcast->skipped, 0);
        const SUAppcastItem& first = appcast->items[0];
        QCOMPARE(first.title, QString("Pendraquolix 2.1.0"));
        QCOMPARE(first.versionString, QString("2.1.0"));
        QCOMPARE(first.version, v("2.1.0"));
        QCOMPARE(first.displayVersionString, QString("2.1"));
        QCOMPARE(first.DSASignature, QString("MC0CFQCX"));
        QCOMPARE(first.releaseNotesURL, QUrl("https://www.koravendel.example/notes/2.1.0.html"));
        QCOMPARE(first.fileURL, QUrl("https://dl.example/Pendraquolix-2.1.0.zip"));
        // Without a short version string the version is shown; without notes or signature, none.
        QCOMPARE(appcast->items[1].displayVersionString, QString("1.5.0"));
        QVERIFY(appcast->items[1].releaseNotesURL.isEmpty());
        QVERIFY(appcast->items[1].DSASignature.isEmpty());
    }

    // A channel without items is a valid feed with an empty list, not a refusal.
    void emptyChannelHasNoItems()
    {
        const auto appcast = parse(TestFeed(""));
        QVERIFY(appcast);
        QVERIFY(appcast->items.isEmpty());
    }

    // Rows whose reason is "" only need some error, as the test fixes no wording for them.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty document") << QByteArray() << "";
        QTest::newRow("no channel") << QByteArray("<rss version=\"2.0\"/>") << "the feed has no channel";
        QTest::newRow("unclosed element") << TestFeed("<item><title>x</item>") << "";
        QTest::newRow("not rss") << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry/></feed>")
                                 << "not an RSS 2.0 feed";
        QTest::newRow("rss 0.91") << QByteArray("<rss version=\"0.91\"><channel/></rss>") << "not an RSS 2.0 feed";
        QTest::newRow("not xml") << QByteArray("\x89PNG\r\n\x1a\n garbage", 17) << "";
        // Any document type declaration is refused, so neither the nested expansion here nor the
        // external entity in the next row is resolved.
        QTest::newRow("entity expansion")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;"
                          "&a;&a;&a;&a;&a;&a;\">]><rss version=\"2.0\"><channel><title>&b;</title></channel></rss>")
            << "a document type declaration is not allowed";
        QTest::newRow("external entity") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
            "<rss version=\"2.0\"><channel><title>&x;</title></channel></rss>")
                                         << "a document type declaration is not allowed";
        // One hundred nested elements inside the title, past the 64 allowed.
        QTest::newRow("deeply nested") << TestFeed(
            TestFeedItem("2.0.0").replace("<title>", "<title>" + QByteArray("<b>").repeated(100)))
                                       << "elements nested deeper than 64 levels";
        // 1001 items, one past the 1000 allowed; the copies being good does not save the feed.
        QTest::newRow("too many items") << TestFeed(TestFeedItem("1.0.0").repeated(1001)) << "more than 1000 items";
        // 5000 characters against the 4096 allowed, in an element's text here and in an attribute
        // in the next row.
        QTest::newRow("huge title") << TestFeed(
            TestFeedItem("2.0.0", "https://dl.example/p.zip", "<title>" + QByteArray(5000, 'x') + "</title>"))
                                    << "a text longer than 4096 characters";
        QTest::newRow("huge attribute") << TestFeed(
            TestFeedItem("2.0.0", "https://dl.example/" + QByteArray(5000, 'p')))
                                        << "a text longer than 4096 characters";
        // kMaxFetchBytes spaces fill the limit alone, and the feed wrapped around them takes it
        // past.
        QTest::newRow("larger than the limit")
            << TestFeed(QByteArray(SUFramework::kMaxFetchBytes, ' ')) << "the feed is larger than 1048576 bytes";
    }
    void refused()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, why);
        QString error;
        QVERIFY(!parse(data, &error));
        QVERIFY(!error.isEmpty());
        // endsWith, since the error may carry text before the reason.
        if (!why.isEmpty())
            QVERIFY2(error.endsWith(why), qPrintable(error));
    }

    // Each bad item comes before a good 1.0.1 one: the feed is kept, skipped is 1 and only 1.0.1
    // remains, so one bad item does not refuse the feed.
    void itemsThatDoNotCountAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::newRow("version not a number") << TestFeedItem("two");
        QTest::newRow("version missing") << QByteArray("<item><enclosure url=\"https://dl.example/p.zip\"/></item>");
        QTest::newRow("no enclosure") << QByteArray("<item><title>2.0.0</title></item>");
        // This and the next three rows give download addresses that are not https with a host:
        // plain http, a local file, a script address, and https without a host.
        QTest::newRow("plain http download") << TestFeedItem("9.0.0", "http://dl.example/p.zip");
        QTest::newRow("local file download") << TestFeedItem("9.0.0", "file:///bin/sh");
        QTest::newRow("script address") << TestFeedItem("9.0.0", "javascript:alert(1)");
        QTest::newRow("no host") << TestFeedItem("9.0.0", "https:///p.zip");
        // A version attribute without the namespace prefix does not count, so the item has no
        // version.
        QTest::newRow("version in the wrong namespace")
            << QByteArray("<item><enclosure url=\"https://dl.example/p.zip\" version=\"9.0.0\"/></item>");
    }
    void itemsThatDoNotCountAreLeftOut()
    {
        QFETCH(QByteArray, item);
        const auto appcast = parse(TestFeed(item + TestFeedItem("1.0.1")));
        QVERIFY(appcast);
        QCOMPARE(appcast->skipped, 1);
        QCOMPARE(appcast->items.size(), 1);
        QCOMPARE(appcast->items[0].versionString, QString("1.0.1"));
    }

    void fieldTextIsItsOwnOnly()
    {
        // Text of elements nested in a field, and items outside the channel, are not read.
        const auto appcast = parse(
            "<rss version=\"2.0\" xmlns:sparkle=\"https://www.koravendel.example/xml-namespaces/update\">"
            "<item><enclosure url=\"https://dl.example/x.zip\" sparkle:version=\"9.0.0\"/></item>"
            "<channel>"
            + TestFeedItem("2.0.0", "https://dl.example/p.zip", "<title>Release <b>bold</b> 2</title>")
            + "</channel></rss>");
        // The item placed before the channel is not read, so only the 2.0.0 item is listed.
        QVERIFY(appcast);
        QCOMPARE(appcast->items.size(), 1);
        // The text of the nested element is dropped, leaving both spaces that surrounded it.
        QCOMPARE(appcast->items[0].title, QString("Release  2"));
    }

    // A notes link is kept only as https, or as a local file when the feed itself came from a
    // file; the item stays listed either way, with an empty address when the link is dropped.
    void releaseNotesAddress_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << QByteArray("https://www.koravendel.example/n.html") << false << true;
        QTest::newRow("plain http") << QByteArray("http://www.koravendel.example/n.html") << false << false;
        QTest::newRow("local file from a network feed") << QByteArray("file:///etc/passwd") << false << false;
        QTest::newRow("local file from a file feed") << QByteArray("file:///tmp/notes.html") << true << true;
        QTest::newRow("not an address") << QByteArray("::::") << false << false;
    }
    void releaseNotesAddress()
    {
        QFETCH(QByteArray, link);
        QFETCH(bool, fromFile);
        QFETCH(bool, kept);
        const auto appcast = parse(
            TestFeed(TestFeedItem("2.0.0", "https://dl.example/p.zip",
                                  "<sparkle:releaseNotesLink>" + link + "</sparkle:releaseNotesLink>")),
            nullptr, fromFile);
        QVERIFY(appcast);
        QCOMPARE(appcast->items.size(), 1);
        QCOMPARE(!appcast->items[0].releaseNotesURL.isEmpty(), kept);
    }

    void bestItem_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("best");
        // Versions compare field by field, not as text: 1.10.0 beats 1.9.9 and 1.9.4.
        QTest::newRow("1.10.0 above 1.9.x")
            << TestFeedItem("1.9.4") + TestFeedItem("1.10.0") + TestFeedItem("1.9.9") << "1.9.3"
            << "1.10.0";
        // Only a version above the running one counts: 2.0.0 against 2.0.0 gives none.
        QTest::newRow("nothing above") << TestFeedItem("1.0") + TestFeedItem("2.0.0") << "2.0.0"
                                       << "";
        QTest::newRow("older only") << TestFeedItem("0.9.9") << "1.0.0"
                                    << "";
        // 2.0.0 and 2.0 compare equal; the first in the feed wins, told apart by its download
        // address.
        QTest::newRow("equal versions: the first")
            << TestFeedItem("2.0.0", "https://dl.example/a.zip") + TestFeedItem("2.0", "https://dl.example/b.zip")
            << "1.0.0"
            << "https://dl.example/a.zip";
        // An empty item list still makes a valid feed, with nothing to choose.
        QTest::newRow("empty feed") << QByteArray() << "1.0.0"
                                    << "";
    }
    void bestItem()
    {
        QFETCH(QByteArray, items);
        QFETCH(QString, running);
        QFETCH(QString, best);
        const auto appcast = parse(TestFeed(items));
        QVERIFY(appcast);
        // BestItem takes the running version as parsed fields, so running must parse.
        const std::optional<SUAppcastItem> found = appcast->BestItem(*SUVersion::Parse(running));
        // "" expects no item, a text starting with https: the download address, and anything else
        // the version text.
        if (best.isEmpty())
            QVERIFY(!found);
        else if (best.startsWith("https:"))
            QCOMPARE(found->fileURL.toString(), best);
        else
            QCOMPARE(found->versionString, best);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowFile");
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<bool>("https");
        QTest::addColumn<bool>("fetch");
        QTest::newRow("https") << "https://www.koravendel.example/a.xml" << false << false << true << true;
        QTest::newRow("https without host") << "https:///a.xml" << false << false << false << false;
        QTest::newRow("http") << "http://www.koravendel.example/a.xml" << false << false << false << false;
        QTest::newRow("http loopback, no allowance")
            << "http://127.0.0.1:8080/a.xml" << false << false << false << false;
        QTest::newRow("http loopback, allowance") << "http://127.0.0.1:8080/a.xml" << false << true << false << true;
        QTest::newRow("http localhost name, allowance") << "http://localhost/a.xml" << false << true << false << false;
        QTest::newRow("http other host, allowance") << "http://10.0.0.1/a.xml" << false << true << false << false;
        QTest::newRow("file allowed") << "file:///tmp/a.xml" << true << false << false << true;
        QTest::newRow("file not allowed") << "file:///tmp/a.xml" << false << false << false << false;
        QTest::newRow("ftp") << "ftp://www.koravendel.example/a.xml" << true << true << false << false;
        QTest::newRow("empty") << "" << true << true << false << false;
    }
    void addresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowFile);
        QFETCH(bool, loopback);
        QFETCH(bool, https);
        QFETCH(bool, fetch);
        // The allowance goes into the module state before both checks; cleanup resets it.
        SUFramework::state().allowLoopbackHttp = loopback;
        QCOMPARE(SUFramework::IsHttps(QUrl(url)), https);
        QCOMPARE(SUFramework::MayFetch(QUrl(url), allowFile), fetch);
    }
};

// QTEST_MAIN runs the slots in order; the moc include is needed for the Q_OBJECT class declared in
// this .cpp.
QTEST_MAIN(TestAppcast)
#include "tst_appcast.moc"
