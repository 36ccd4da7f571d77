/*
 * Runs one GET through the framework's access manager and reports its outcome once. Get makes a
 * fetch parented to owner. start checks the address, then starts the reply and the timer.
 * readyRead adds to the data and checks its size, and finished checks the error and the address
 * reached after redirects. Every path ends in finish, which stops the timer, drops the reply,
 * hands the result to done and schedules its own deletion.
 */
#include "services/SUFetch.h"

#include "services/SUFramework.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

void SUFetch::Get(const QUrl& url, bool allowFile, QObject* owner, Done done, Progress progress)
{
    // No pointer is kept: the fetch lives as owner's child until finish deletes it, or until owner
    // goes.
    auto* fetch = new SUFetch(url, owner, std::move(done), std::move(progress));
    fetch->start(allowFile);
}

SUFetch::SUFetch(const QUrl& url, QObject* owner, Done done, Progress progress)
    : QObject(owner), m_done(std::move(done)), m_progress(std::move(progress))
{
    m_result.url = url;
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { finish(Failure::Timeout, QStringLiteral("no answer within %1 ms").arg(m_timer.interval())); });
}

void SUFetch::start(bool allowFile)
{
    // Queued, so done never runs inside Get, just as it never does for outcomes the network
    // reports.
    if (!SUFramework::MayFetch(m_result.url, allowFile)) {
        // Answered from the event loop, as every other outcome.
        QMetaObject::invokeMethod(
            this, [this] { finish(Failure::NotAllowed, m_result.url.toDisplayString()); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(m_result.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = SUFramework::Manager().get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &SUFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &SUFetch::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // total is not positive when the size is unknown, so no percent is given then. Example:
        // 512 of 2048 bytes gives 25.
        if (m_progress && total > 0)
            m_progress(int(received * 100 / total));
    });
    m_timer.start(SUFramework::state().timeoutMs);
}

void SUFetch::onReadyRead()
{
    // The cap is tested after each chunk: a chunk that takes the data to 1048577 bytes ends the
    // fetch as TooLarge.
    m_result.data += m_reply->readAll();
    if (m_result.data.size() > SUFramework::kMaxFetchBytes)
        finish(Failure::TooLarge, QStringLiteral("more than %1 bytes").arg(SUFramework::kMaxFetchBytes));
}

void SUFetch::onFinished()
{
    if (m_reply->error() != QNetworkReply::NoError)
        return finish(Failure::Network, m_reply->errorString());
    // A redirect may only lead where a fetch may go.
    if (!SUFramework::MayFetch(m_reply->url(), m_result.url.isLocalFile()))
        return finish(Failure::NotAllowed, m_reply->url().toDisplayString());
    // Takes any bytes that came after the last readyRead. If they pass the cap, onReadyRead has
    // already finished with TooLarge, so success is reported only when the size still fits.
    onReadyRead();
    if (m_result.data.size() <= SUFramework::kMaxFetchBytes)
        finish(Failure::None, QString());
}

void SUFetch::finish(Failure failure, const QString& detail)
{
    // Only the first outcome counts; any later call returns here.
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    if (m_reply) {
        // Disconnecting before abort keeps the reply's own end signals from coming back into
        // onFinished.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_result.failure = failure;
    m_result.detail = detail;
    // A failed result carries no partial page.
    if (failure != Failure::None)
        m_result.data.clear();
    // done and the result are taken out of the members before deleteLater and done is called last.
    // The object is deleted only later on the event loop, so done runs while it still exists.
    const Done done = std::move(m_done);
    const Result result = m_result;
    deleteLater();
    if (done)
        done(result);
}
