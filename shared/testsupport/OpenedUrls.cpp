#include "testsupport/OpenedUrls.h"

#include "widgets/ShowHelp.h"

#include <QDesktopServices>

namespace {
const char* const kSchemes[] = {"http", "https", "file", "mailto"};

void handleWith(QObject* receiver, const char* method)
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), receiver, method);
}
} // namespace

OpenedUrls::OpenedUrls()
{
    handleWith(this, "open");
    // This desktop takes every document, PDF ones and web addresses included.
    HelpFiles::SetProgramQuery([](const QString&) { return true; });
}

OpenedUrls::~OpenedUrls()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    HelpFiles::SetProgramQuery({});
}

void OpenedUrls::Refuse()
{
    // The toolkit answers whether it could call the handler: a method this
    // object does not have makes every handing fail.
    handleWith(this, "refused");
}

void OpenedUrls::open(const QUrl& url) { urls.append(url); }
