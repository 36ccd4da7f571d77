#pragma once
// The addresses the program hands to the desktop while the object lives
// (web pages, mail, local files such as the help document): recorded,
// never opened; it names a program for every document, PDF ones included.
// Refuse() stands for a desktop that opens nothing.
#include <QList>
#include <QObject>
#include <QUrl>

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;

    // From now on every handing fails (QDesktopServices::openUrl answers
    // false, as on a desktop with no program for the address) and nothing is
    // recorded; the toolkit warns "No such method ... (QUrl)" for each.
    void Refuse();

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url);
};
