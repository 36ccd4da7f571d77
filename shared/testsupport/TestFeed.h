#pragma once
// Update feeds for the tests: an RSS 2.0 appcast around items, and one item.
#include <QByteArray>

// An appcast whose channel holds items.
QByteArray TestFeed(const QByteArray& items);
// An item of version whose download is url; extra goes inside the item,
// before its enclosure.
QByteArray TestFeedItem(const QByteArray& version, const QByteArray& url = "https://dl.example/p.zip",
                        const QByteArray& extra = {});
