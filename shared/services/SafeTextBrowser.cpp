#include "services/SafeTextBrowser.h"

#include "services/ReleaseNotes.h"

#include <QTextDocument>

namespace {

// A document that loads none of the resources its text names, and keeps
// their names.
class NoResourceDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

    QList<QUrl> asked;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        Q_UNUSED(type);
        asked.append(name);
        return QVariant();
    }
};

} // namespace

SafeTextBrowser::SafeTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setDocument(new NoResourceDocument(this));
    // A document of its own starts in the application's font: it takes the
    // browser's, which its window may have given before making it.
    document()->setDefaultFont(font());
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void SafeTextBrowser::ShowPage(const QString& page)
{
    static_cast<NoResourceDocument*>(document())->asked.clear();
    if (Qt::mightBeRichText(page))
        setHtml(ReleaseNotes::SafeHtml(page));
    else
        setPlainText(ReleaseNotes::SafePlainText(page));
}

QList<QUrl> SafeTextBrowser::AskedResources() const
{
    return static_cast<const NoResourceDocument*>(document())->asked;
}
