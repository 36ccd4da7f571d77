#include "core/GroupSources.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace GroupSources {

namespace {

// A blank as the C library's isspace takes it (the C locale).
bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A database's line of the switch: its sources in order, and whether any
// has actions.
struct Line {
    QList<QByteArray> sources;
    bool actions = false;
};

// The last line of each database the switch names, by its name, each line
// up to its first null byte, its newline with it (one the file's end cuts
// short is not read). An opening bracket where a source's name should be,
// or one never closed, counts as actions.
QHash<QByteArray, Line> linesOf(const QByteArray& nsswitch)
{
    QHash<QByteArray, Line> lines;
    for (qsizetype at = 0, newline; (newline = nsswitch.indexOf('\n', at)) >= 0;) {
        QByteArray line = nsswitch.sliced(at, newline + 1 - at);
        at = newline + 1;
        if (const qsizetype null = line.indexOf('\0'); null >= 0)
            line.truncate(null);
        const qsizetype size = line.size();
        qsizetype k = 0;
        while (k < size && blank(line[k]))
            ++k;
        const qsizetype name = k;
        while (k < size && !blank(line[k]) && line[k] != ':')
            ++k;
        if (k == size || k == name)
            continue;
        const QByteArray database = line.sliced(name, k - name);
        Line parsed;
        while (k < size && (blank(line[k]) || line[k] == ':'))
            ++k;
        while (k < size) {
            const qsizetype source = k;
            while (k < size && !blank(line[k]) && line[k] != '[')
                ++k;
            if (k == source) {
                parsed.actions = true;
                break;
            }
            parsed.sources << line.sliced(source, k - source);
            while (k < size && blank(line[k]))
                ++k;
            if (k < size && line[k] == '[') {
                parsed.actions = true;
                const qsizetype close = line.indexOf(']', k);
                k = close < 0 ? size : close + 1;
            }
            while (k < size && blank(line[k]))
                ++k;
        }
        lines.insert(database, parsed);
    }
    return lines;
}

// True where the group file holds a line commented out: the listing skips
// it, a login's look-up reads it.
bool commentedOut(const QByteArray& group)
{
    for (qsizetype at = 0; at < group.size();) {
        while (at < group.size() && blank(group[at]))
            ++at;
        if (at < group.size() && group[at] == '#')
            return true;
        const qsizetype newline = group.indexOf('\n', at);
        at = newline < 0 ? group.size() : newline + 1;
    }
    return false;
}

} // namespace

bool systemdGivesNoGroup(const QStringList& records, const QStringList& services)
{
    const QStringList known{QStringLiteral("io.systemd.DynamicUser"), QStringLiteral("io.systemd.DropIn"),
                            QStringLiteral("io.systemd.Multiplexer"), QStringLiteral("io.systemd.NameServiceSwitch")};
    return std::none_of(records.cbegin(), records.cend(),
                        [](const QString& record) {
                            return record.endsWith(QLatin1String(".membership"))
                                   || record.endsWith(QLatin1String(".group"));
                        })
           && std::all_of(services.cbegin(), services.cend(),
                          [&](const QString& service) { return known.contains(service); });
}

Files Read()
{
    Files files;
    if (QFile nsswitch(QStringLiteral("/etc/nsswitch.conf")); nsswitch.open(QIODevice::ReadOnly))
        files.nsswitch = nsswitch.readAll();
    if (QFile group(QStringLiteral("/etc/group")); group.open(QIODevice::ReadOnly))
        files.group = group.readAll();
    const QDir::Filters entries = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    for (const char* folder :
         {"/etc/userdb", "/run/userdb", "/run/host/userdb", "/usr/local/lib/userdb", "/usr/lib/userdb"})
        files.records += QDir(QString::fromLatin1(folder)).entryList(entries);
    files.services = QDir(QStringLiteral("/run/systemd/userdb")).entryList(entries);
    return files;
}

Sources Of(const Files& files)
{
    const QHash<QByteArray, Line> lines = linesOf(files.nsswitch);
    const auto group = lines.constFind("group");
    const auto initgroups = lines.constFind("initgroups");
    Sources sources;
    if (initgroups != lines.cend())
        sources.lookUp = initgroups->sources;
    else if (group != lines.cend())
        sources.lookUp = group->sources;
    const bool noSystemdGroup = systemdGivesNoGroup(files.records, files.services);
    const auto localFilesAlone = [&](const Line& line) {
        return !line.actions && line.sources.contains("files")
               && std::all_of(line.sources.cbegin(), line.sources.cend(), [&](const QByteArray& source) {
                      return source == "files" || (source == "systemd" && noSystemdGroup);
                  });
    };
    sources.listingGivesLogins = group != lines.cend() && localFilesAlone(*group)
                                 && (initgroups == lines.cend() || localFilesAlone(*initgroups)) && files.group
                                 && !commentedOut(*files.group);
    return sources;
}

} // namespace GroupSources
