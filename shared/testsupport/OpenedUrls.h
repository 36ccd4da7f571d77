#pragma once
// The addresses the program hands to the desktop while the object lives
// (web pages, mail, local files such as the help document): recorded,
// never opened.
#include <QList>
#include <QObject>
#include <QUrl>

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url);
};
