#pragma once
// A text view for pages that come from the network (release notes, the
// update dialog's page): it shows their text and layout but loads nothing
// they name (no pictures or style sheets, from the network, the resources or
// local files) and follows no link.
#include <QTextBrowser>

class SafeTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit SafeTextBrowser(QWidget* parent = nullptr);
};
