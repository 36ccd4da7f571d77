#include "OpenedUrls.h"

#include <QDesktopServices>

namespace {
const char* const kSchemes[] = {"http", "https", "file", "mailto"};
}

OpenedUrls::OpenedUrls()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void OpenedUrls::open(const QUrl& url)
{
    urls.append(url);
}
