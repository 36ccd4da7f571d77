/*
 * Parses an update feed in RSS 2.0 form into an SUAppcast and picks its newest item. FeedReader
 * walks the tokens of QXmlStreamReader and uses the element depth to tell rss, channel, item and
 * item fields apart. An item's fields collect into a Draft that is checked when the item ends;
 * only items with a version that SUVersion parses and an HTTPS file URL are kept, and the others
 * are counted as skipped. The first error stops reading and is reported with its line, and Parse
 * refuses oversized data before any parsing.
 */
#include "services/SUAppcast.h"

#include "services/SUFramework.h"

#include <QXmlStreamReader>

namespace {

using namespace SUAppcastNames;

constexpr int kMaxDepth = 64;
constexpr int kMaxItems = 1000;
constexpr qsizetype kMaxText = 4096;

// Depths of the feed's elements: rss 1, channel 2, item 3, an item's fields 4.
constexpr int kRssDepth = 1;
constexpr int kChannelDepth = 2;
constexpr int kItemDepth = 3;
constexpr int kFieldDepth = 4;

// An item as read, before it is checked.
struct Draft {
    QString title, notes, url, version, shortVersion, signature;
};

class FeedReader {
public:
    FeedReader(const QByteArray& data, bool feedIsFile) : m_xml(data), m_feedIsFile(feedIsFile) {}

    std::optional<SUAppcast> Read(QString* error)
    {
        while (!m_xml.atEnd() && m_error.isEmpty()) {
            switch (m_xml.readNext()) {
            // Any document type declaration fails the whole feed.
            case QXmlStreamReader::DTD: fail(QStringLiteral("a document type declaration is not allowed")); break;
            case QXmlStreamReader::StartElement: start(); break;
            case QXmlStreamReader::Characters: characters(); break;
            case QXmlStreamReader::EndElement: end(); break;
            default: break;
            }
        }
        // An XML error is reported only when no earlier error was recorded.
        if (m_error.isEmpty() && m_xml.hasError())
            fail(m_xml.errorString());
        if (m_error.isEmpty() && !m_sawChannel)
            fail(QStringLiteral("the feed has no channel"));
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return std::nullopt;
        }
        return m_feed;
    }

private:
    // This matches only elements without a namespace.
    bool is(const char* name) const { return m_xml.namespaceUri().isEmpty() && m_xml.name() == QLatin1String(name); }
    bool isUpdate(const char* name) const
    {
        return m_xml.namespaceUri() == QLatin1String(kUpdateNamespace) && m_xml.name() == QLatin1String(name);
    }

    void fail(const QString& why)
    {
        // Only the first error is kept, and its non-empty value ends the loop in Read.
        if (m_error.isEmpty())
            m_error = QStringLiteral("line %1: %2").arg(m_xml.lineNumber()).arg(why);
    }

    // A text of the item, refused when it is too long.
    QString bounded(QStringView text)
    {
        // The text is still returned; the failure ends reading at the next test of the loop in
        // Read.
        if (text.size() > kMaxText)
            fail(QStringLiteral("a text longer than %1 characters").arg(kMaxText));
        return text.toString();
    }

    void start()
    {
        // The depth is counted for every element, including ones that are not understood, and end
        // takes it back down.
        ++m_depth;
        if (m_depth > kMaxDepth)
            return fail(QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth));
        if (m_depth == kRssDepth) {
            const QStringView version = m_xml.attributes().value(QLatin1String(kRssVersionAttribute));
            if (!is(kRss) || version != QLatin1String(kRssVersion))
                fail(QStringLiteral("not an RSS 2.0 feed"));
        } else if (m_depth == kChannelDepth) {
            // Each element at depth 2 resets m_inChannel, so items are read only beneath a
            // channel.
            m_inChannel = is(kChannel);
            m_sawChannel = m_sawChannel || m_inChannel;
        } else if (m_depth == kItemDepth && m_inChannel && is(kItem)) {
            // Skipped items count toward the limit, so at most 1000 items are read in total.
            if (m_feed.items.size() + m_feed.skipped >= kMaxItems)
                return fail(QStringLiteral("more than %1 items").arg(kMaxItems));
            m_item = Draft();
        } else if (m_depth == kFieldDepth && m_item) {
            startField();
        }
    }

    void startField()
    {
        // For a field that is not understood, m_field stays null, so its text is ignored.
        m_text.clear();
        m_field = nullptr;
        if (is(kTitle)) {
            m_field = &Draft::title;
        } else if (isUpdate(kReleaseNotesLink)) {
            m_field = &Draft::notes;
        } else if (is(kEnclosure)) {
            // Enclosure data comes from attributes, with the version, short version and signature
            // in the update namespace.
            const QXmlStreamAttributes a = m_xml.attributes();
            const auto update = [&a](const char* name) {
                return a.value(QLatin1String(kUpdateNamespace), QLatin1String(name));
            };
            m_item->url = bounded(a.value(QLatin1String(kUrl)));
            m_item->version = bounded(update(kVersion));
            m_item->shortVersion = bounded(update(kShortVersionString));
            m_item->signature = bounded(update(kDsaSignature));
        }
    }

    // Only the text directly inside a field counts; text of elements nested
    // in it is not the field's.
    void characters()
    {
        // The depth test leaves out text that belongs to elements nested inside the field.
        if (m_field && m_depth == kFieldDepth) {
            m_text += m_xml.text();
            // bounded is called only for its length check, so an overlong text fails the feed.
            bounded(m_text);
        }
    }

    void end()
    {
        if (m_item && m_depth == kFieldDepth && m_field) {
            (*m_item).*m_field = m_text.trimmed();
            m_field = nullptr;
        } else if (m_item && m_depth == kItemDepth) {
            // The item is checked, and kept or skipped, once its end tag is reached.
            finish(*m_item);
            m_item.reset();
        } else if (m_depth == kChannelDepth) {
            m_inChannel = false;
        }
        --m_depth;
    }

    void finish(const Draft& draft)
    {
        const std::optional<SUVersion::Fields> version = SUVersion::Parse(draft.version);
        const QUrl file(draft.url, QUrl::StrictMode);
        if (!version || !SUFramework::IsHttps(file)) {
            ++m_feed.skipped;
            return;
        }
        SUAppcastItem item;
        item.title = draft.title;
        item.versionString = draft.version;
        item.version = *version;
        // When no short version is given, the version itself is shown.
        item.displayVersionString = draft.shortVersion.isEmpty() ? draft.version : draft.shortVersion;
        item.DSASignature = draft.signature;
        item.fileURL = file;
        const QUrl notes(draft.notes, QUrl::StrictMode);
        // A notes URL that MayFetch refuses is not set on the item.
        if (SUFramework::MayFetch(notes, m_feedIsFile))
            item.releaseNotesURL = notes;
        m_feed.items.append(item);
    }

    QXmlStreamReader m_xml;
    bool m_feedIsFile;
    SUAppcast m_feed;
    QString m_error;
    int m_depth = 0;
    bool m_inChannel = false;
    bool m_sawChannel = false;
    std::optional<Draft> m_item;
    QString Draft::*m_field = nullptr;
    QString m_text;
};

} // namespace

std::optional<SUAppcast> SUAppcast::Parse(const QByteArray& data, bool feedIsFile, QString* error)
{
    // Data above the fetch limit is refused before any XML is read.
    if (data.size() > SUFramework::kMaxFetchBytes) {
        if (error)
            *error = QStringLiteral("the feed is larger than %1 bytes").arg(SUFramework::kMaxFetchBytes);
        return std::nullopt;
    }
    return FeedReader(data, feedIsFile).Read(error);
}

std::optional<SUAppcastItem> SUAppcast::BestItem(const SUVersion::Fields& running) const
{
    const SUAppcastItem* best = nullptr;
    // Each item is compared with the best item so far, or with the running version before one is
    // found. Because the test is strictly greater, equal versions are not chosen and the first of
    // several ties wins. For example, with 2.0.0 running and items 2.1.0, 3.0.0 and 3.0.0, the
    // first 3.0.0 is picked.
    for (const SUAppcastItem& item : items)
        if (SUVersion::Compare(item.version, best ? best->version : running) > 0)
            best = &item;
    // This returns none when no item is newer than the running version.
    return best ? std::optional<SUAppcastItem>(*best) : std::nullopt;
}
