#pragma once
// A text view for pages that come from the network (release notes, the
// update dialog's page): ShowPage shows their text and simple layout
// (ReleaseNotes: paragraphs, headings, lists, emphasis, line breaks) within
// a bounded size, and nothing they name is ever loaded (no pictures or style
// sheets, from the network, the resources or local files) nor followed (no
// link). Pages go through ShowPage only, never through setHtml.
#include <QList>
#include <QTextBrowser>
#include <QUrl>

class SafeTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit SafeTextBrowser(QWidget* parent = nullptr);

    // Shows page: rich text reduced to its safe form, else plain text.
    void ShowPage(const QString& page);

    // The resources the document asked for since the last ShowPage, each
    // refused (none, for a page shown through ShowPage).
    QList<QUrl> AskedResources() const;
};
