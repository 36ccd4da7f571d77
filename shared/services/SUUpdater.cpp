/*
 * Reads the settings file into the framework state and builds the updater from the feed address of
 * the running product. A check runs as a chain of callbacks: check fetches the feed, feedLoaded
 * reads it and raises the events, offer shows the window once the release notes have come, and
 * failed reports a fetch or feed failure. check sets m_inProgress, and every path that ends the
 * chain clears it.
 */
#include "services/SUUpdater.h"

#include "services/ProgramTitle.h"
#include "services/SUException.h"
#include "services/SUFramework.h"
#include "services/SUTexts.h"
#include "services/SUUpdateAlert.h"
#include "widgets/MessageBox.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcUpdate, "koravendel.update")

namespace {

// ASCII whitespace: space, tab, line feed, vertical tab, form feed and carriage return.
bool isAsciiBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// "[name]", name without "]": the start of a group.
std::optional<QStringView> group(QStringView line)
{
    // Needs at least "[x]". "[a]b]" is refused because its name "a]b" holds a ']'.
    if (line.size() < 3 || line.front() != u'[' || line.back() != u']')
        return std::nullopt;
    const QStringView name = line.sliced(1, line.size() - 2);
    if (name.contains(u']'))
        return std::nullopt;
    return name;
}

// "key = value", the key of ASCII letters, blanks around "=" allowed.
std::optional<std::pair<QStringView, QStringView>> setting(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    qsizetype end = equals;
    while (end > 0 && isAsciiBlank(line[end - 1]))
        --end;
    const QStringView key = line.first(end);
    if (key.isEmpty() || !std::all_of(key.begin(), key.end(), isAsciiLetter))
        return std::nullopt;
    return std::pair(key, line.sliced(equals + 1));
}

// The settings of the file's text: one feed address per group.
QHash<QString, QString> readSettings(const QString& text)
{
    QHash<QString, QString> feeds;
    QString current;
    // Lines are cut at '\n'; trimming drops a trailing '\r' as well.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (const auto name = group(line)) {
            // "[ Name ]" names the group "Name".
            current = name->trimmed().toString();
            continue;
        }
        const auto keyValue = setting(line);
        // Any other line refuses the whole file, with a line number counted from 1.
        if (!keyValue)
            throw SUException(QStringLiteral("%1, line %2: not a setting").arg(SUFramework::kFileName).arg(n + 1));
        // Other keys, and a FeedURL before any group, are ignored. A later FeedURL in the same
        // group replaces an earlier one.
        if (keyValue->first == QLatin1String(SUFramework::kFeedKey) && !current.isEmpty())
            feeds.insert(current, keyValue->second.trimmed().toString());
    }
    return feeds;
}

} // namespace

bool SUUpdater::LoadFramework(const QString& path)
{
    QFile file(path);
    // A missing file, or a folder, is reported as false, not raised.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Reading one byte past the limit tells a full file from an overlong one: 65536 bytes pass,
    // 65537 raise.
    const QByteArray data = file.read(SUFramework::kMaxSettingsBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (data.size() > SUFramework::kMaxSettingsBytes)
        throw SUException(QStringLiteral("%1 is larger than %2 bytes")
                              .arg(SUFramework::kFileName)
                              .arg(SUFramework::kMaxSettingsBytes));
    SUFramework::State& s = SUFramework::state();
    // The old feeds are replaced only after the whole text has parsed, so a file that raises
    // leaves the state as it was.
    s.feeds = readSettings(QString::fromUtf8(data));
    s.loaded = true;
    return true;
}

SUUpdater::SUUpdater()
{
    const SUFramework::State& s = SUFramework::state();
    if (!s.loaded)
        throw SUException(QStringLiteral("The update framework is not loaded."));
    const QString product = ProgramTitle::ProductName();
    // StrictMode leaves a malformed address invalid instead of repairing it. A product with no
    // group gives an empty address, which MayFetch refuses, so the constructor raises.
    m_feed = QUrl(s.feeds.value(product), QUrl::StrictMode);
    if (!SUFramework::MayFetch(m_feed, true))
        throw SUException(
            QStringLiteral("%1 gives no https feed address for %2.").arg(SUFramework::kFileName, product));
}

void SUUpdater::checkForUpdates() { check(true); }

void SUUpdater::checkForUpdateInformation() { check(false); }

void SUUpdater::check(bool interactive)
{
    // A second check while one runs is dropped, not queued.
    if (m_inProgress)
        return;
    m_inProgress = true;
    // With this as owner, destroying the updater abandons the fetch, so the callback never runs on
    // a deleted updater.
    SUFetch::Get(m_feed, true, this, [this, interactive](const SUFetch::Result& r) { feedLoaded(r, interactive); });
}

void SUUpdater::feedLoaded(const SUFetch::Result& result, bool interactive)
{
    if (!result.ok())
        return failed(SUTexts::Reason(result), interactive);
    QString error;
    // A feed read from a file may name a local release-notes file.
    const std::optional<SUAppcast> appcast = SUAppcast::Parse(result.data, result.url.isLocalFile(), &error);
    if (!appcast)
        return failed(SUTexts::Current().BadFeed.arg(error), interactive);

    Event_didFinishLoadingAppcast(*appcast);
    const std::optional<SUAppcastItem> best = appcast->BestItem(ProgramTitle::Version());
    if (!best) {
        Event_updaterDidNotFindUpdate();
        m_inProgress = false;
        if (interactive)
            MsgBox(SUTexts::Current().UpToDate.arg(ProgramTitle::ProductName(), ProgramTitle::ShortVersion()));
        return;
    }
    Event_didFindValidUpdate(*best);
    if (!interactive) {
        m_inProgress = false;
        return;
    }
    // The empty default Result counts as success with no data, so the window shows the no-notes
    // text.
    if (best->releaseNotesURL.isEmpty())
        return offer(*best, SUFetch::Result());
    // The item is copied into the callback because best is local. Local notes are allowed only
    // when the feed itself was a file.
    SUFetch::Get(best->releaseNotesURL, result.url.isLocalFile(), this,
                 [this, item = *best](const SUFetch::Result& notes) { offer(item, notes); });
}

void SUUpdater::offer(const SUAppcastItem& item, const SUFetch::Result& notes)
{
    m_inProgress = false;
    // A failed notes fetch is only logged; the window still opens, with the no-notes text.
    if (!notes.ok())
        qCWarning(lcUpdate) << "release notes of" << item.versionString << ":" << SUTexts::Reason(notes);
    if (!SUUpdateAlert::Instance().Ask(item, QString::fromUtf8(notes.data)))
        return;
    Event_willInstallUpdate(item);
    QDesktopServices::openUrl(item.fileURL);
}

void SUUpdater::failed(const QString& reason, bool interactive)
{
    m_inProgress = false;
    if (interactive)
        MsgBox(SUTexts::Current().CheckFailed.arg(reason));
    else
        qCWarning(lcUpdate).noquote() << "update check:" << reason;
}
