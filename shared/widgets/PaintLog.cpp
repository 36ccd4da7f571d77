/*
 * Logs a window's first paint and then hands control on. Watch makes a FirstPaint filter parented
 * to the window; at the first Paint event the filter appends the line, detaches itself and queues
 * the follow-up call.
 */
#include "widgets/PaintLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace PaintLog {

namespace {

QString logPath() { return qEnvironmentVariable(kVariable); }

// Watches its window, whose child it is, until the first paint.
class FirstPaint : public QObject {
public:
    // As the window's child, the filter is destroyed along with a window that is never painted,
    // and then is never called.
    FirstPaint(QWidget& window, QString word, std::function<void()> then)
        : QObject(&window), m_word(std::move(word)), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const qint64 now = Now();
        QFile log(logPath());
        // A log file that cannot be opened is skipped silently, and then is still called.
        if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            log.write(QStringLiteral("%1 %2\n").arg(m_word).arg(now).toUtf8());
        watched->removeEventFilter(this);
        // The zero timer lets then run after this paint finishes; deleteLater is used because the
        // filter is still inside its own eventFilter call.
        QTimer::singleShot(0, qApp, std::move(m_then));
        deleteLater();
        return false;
    }

private:
    QString m_word;
    std::function<void()> m_then;
};

} // namespace

qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Asked() { return !logPath().isEmpty(); }

void Watch(QWidget& window, const QString& word, std::function<void()> then)
{
    if (Asked())
        new FirstPaint(window, word, std::move(then));
}

} // namespace PaintLog
