#pragma once
// The update feed (appcast): an RSS 2.0 document whose channel holds one item
// per release. The update namespace adds the version numbers, the signature
// and the release-notes address:
//
//   <rss version="2.0" xmlns:sparkle="https://www.koravendel.example/xml-namespaces/update">
//    <channel>
//     <title>Orvantelline</title>
//     <item>
//      <title>Orvantelline 2.1.0</title>
//      <sparkle:releaseNotesLink>https://.../notes-2.1.0.html</sparkle:releaseNotesLink>
//      <enclosure url="https://.../Orvantelline-2.1.0.zip" type="application/octet-stream"
//                 sparkle:version="2.1.0" sparkle:shortVersionString="2.1"
//                 sparkle:dsaSignature="MC0CFQ..."/>
//     </item>
//    </channel>
//   </rss>
//
// An item counts when its version is a version number and its download
// address is https; others are left out. A release-notes address must be
// https (or a local file when the feed itself came from one); any other is
// dropped. A feed with a document type declaration, more than 64 levels of
// elements, more than 1000 items, or a text longer than 4096 characters in an
// item is refused whole.
#include "services/SUVersion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The element and attribute names of the feed, in one place.
namespace SUAppcastNames {
inline constexpr char kUpdateNamespace[] = "https://www.koravendel.example/xml-namespaces/update";
inline constexpr char kRss[] = "rss";
inline constexpr char kRssVersionAttribute[] = "version";
inline constexpr char kRssVersion[] = "2.0";
inline constexpr char kChannel[] = "channel";
inline constexpr char kItem[] = "item";
inline constexpr char kTitle[] = "title";
inline constexpr char kEnclosure[] = "enclosure";
inline constexpr char kUrl[] = "url";
// In the update namespace:
inline constexpr char kReleaseNotesLink[] = "releaseNotesLink";
inline constexpr char kVersion[] = "version";
inline constexpr char kShortVersionString[] = "shortVersionString";
inline constexpr char kDsaSignature[] = "dsaSignature";
} // namespace SUAppcastNames

// One release of the feed.
struct SUAppcastItem {
    QString title;
    // The version compared with the running one.
    QString versionString;
    SUVersion::Fields version;
    // The version shown to the user: the short version string, else the version.
    QString displayVersionString;
    QString DSASignature;
    QUrl releaseNotesURL;
    // The download page opened in the browser.
    QUrl fileURL;
};

class SUAppcast {
public:
    // The items that count, in feed order.
    QList<SUAppcastItem> items;
    // How many items were left out.
    int skipped = 0;

    // The feed in data, or nothing with the reason in error. feedIsFile: the
    // feed was read from a local file.
    static std::optional<SUAppcast> Parse(const QByteArray& data, bool feedIsFile, QString* error);

    // The item of the highest version above running (the first of equal
    // versions), or nothing.
    std::optional<SUAppcastItem> BestItem(const SUVersion::Fields& running) const;
};
