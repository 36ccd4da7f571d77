/*
 * Builds the bytes of an RSS 2.0 update feed by plain concatenation. TestFeed wraps item markup in
 * a channel, and TestFeedItem writes one item whose title and enclosure both carry the version.
 */
#include "testsupport/TestFeed.h"

QByteArray TestFeed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"https://www.koravendel.example/xml-namespaces/update\">\n"
           "<channel><title>Pendraquolix</title>"
           + items + "</channel></rss>\n";
}

QByteArray TestFeedItem(const QByteArray& version, const QByteArray& url, const QByteArray& extra)
{
    // Nothing is escaped, so version, url and extra must already be valid XML text.
    return "<item><title>Pendraquolix " + version + "</title>" + extra + "<enclosure url=\"" + url
           + "\" sparkle:version=\"" + version + "\" type=\"application/octet-stream\"/></item>";
}
