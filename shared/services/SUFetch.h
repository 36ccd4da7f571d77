#pragma once
// One GET of the update framework: the feed, a release-notes page or a page
// of the update dialog. Only the addresses SUFramework::MayFetch allows are
// reached; a fetch that takes longer than the framework's timeout or brings
// more than SUFramework::kMaxFetchBytes is given up. The answer comes once,
// on the event loop, and the fetch then deletes itself.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkReply;

class SUFetch : public QObject {
    Q_OBJECT
public:
    enum class Failure { None, NotAllowed, Timeout, TooLarge, Network };

    struct Result {
        QUrl url;
        QByteArray data;
        Failure failure = Failure::None;
        // What went wrong, in the network's words.
        QString detail;
        bool ok() const { return failure == Failure::None; }
    };
    using Done = std::function<void(const Result&)>;
    // Percent of the page received, when its size is known.
    using Progress = std::function<void(int percent)>;

    // Starts the fetch of url; owner's deletion abandons it (done is then not called).
    static void Get(const QUrl& url, bool allowFile, QObject* owner, Done done, Progress progress = {});

private:
    SUFetch(const QUrl& url, QObject* owner, Done done, Progress progress);
    void start(bool allowFile);
    void finish(Failure failure, const QString& detail);
    void onReadyRead();
    void onFinished();

    Result m_result;
    Done m_done;
    Progress m_progress;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    bool m_finished = false;
};
