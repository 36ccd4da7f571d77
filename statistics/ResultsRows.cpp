#include "statistics/ResultsRows.h"

#include "core/ClassLib.h"

#include <QDate>
#include <QHash>
#include <QTime>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace statistics {

namespace ResultsRows {

namespace {

// Seconds beyond some ten thousand years either way name no date.
constexpr double kSecondsRange = 3.2e11;

constexpr QChar kRecordEnd(u'@');

// The locale's short date with a two-digit year, so that the date column
// keeps its width; day, month and year in figures where no country's
// conventions are set.
QString dateFormat(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("dd/MM/yy");
    return locale.dateFormat(QLocale::ShortFormat).replace(QLatin1String("yyyy"), QLatin1String("yy"));
}

} // namespace

QString TimeFormat(const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

QString DateText(qint64 seconds, const QString& at, const QLocale& locale)
{
    // The formats of the last locale asked, worked out once for a folder's
    // rows, and the texts of the days met (a class works many series a day).
    struct Formats {
        QLocale locale;
        QString date, time;
        QHash<qint64, QString> days;
    };
    static Formats kept{QLocale::c(), dateFormat(QLocale::c()), TimeFormat(QLocale::c()), {}};
    if (!(kept.locale == locale))
        kept = {locale, dateFormat(locale), TimeFormat(locale), {}};
    // Wall-clock seconds since 1904: whole days and the second of the day.
    constexpr qint64 kDay = 86400;
    const qint64 day = seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay);
    auto known = kept.days.constFind(day);
    if (known == kept.days.constEnd())
        known = kept.days.insert(day, locale.toString(QDate(1904, 1, 1).addDays(day), kept.date));
    const int secondOfDay = int(seconds - day * kDay);
    return *known + at + locale.toString(QTime(0, 0).addSecs(secondOfDay), kept.time);
}

QString FindWeakPoints(const QStringList& records)
{
    QString weak;
    for (const QString& record : records) {
        if (ClassLib::Val(ResultsFile::Field(record, ResultsFile::Record::Verdict)) != 0)
            continue;
        const QStringView op = ResultsFile::Field(record, ResultsFile::Record::Op);
        if (!weak.contains(op))
            weak += op;
    }
    return weak;
}

QString MeanTimeText(const QString& lastRecord, qint32 count)
{
    if (count <= 0)
        return QString();
    const QString pattern = QStringLiteral("00.00");
    const double seconds = ResultsFile::ElapsedSeconds(
        ResultsFile::Field(lastRecord, ResultsFile::Record::Elapsed).toString());
    // Up to here their hundredths and the text of the mean stay exact in a double.
    constexpr double kMostWholeSeconds = 0x1p45;
    if (std::trunc(seconds) != seconds || std::fabs(seconds) > kMostWholeSeconds)
        return ClassLib::Format(seconds / count, pattern);
    return ClassLib::Format(double(ClassLib::RoundedQuotient(qint64(seconds) * 100, count)) / 100.0, pattern);
}

std::optional<Made> Make(const ResultsFile::Reading& reading, qint32 index, const Texts& texts, const QLocale& locale)
{
    if (reading.lines < 1)
        return std::nullopt;
    Made made;
    Row& row = made.row;
    auto& cells = row.cells;
    const ResultsFile::Series& series = reading.series;
    cells[SeriesIndex] = QString::number(index);
    cells[Name] = ResultsFile::Field(series.identity, ResultsFile::Identity::Name).toString();
    cells[FirstName] = ResultsFile::Field(series.identity, ResultsFile::Identity::FirstName).toString();
    cells[Seconds] = ResultsFile::Field(series.identity, ResultsFile::Identity::Seconds).toString();
    row.seconds = qint64(std::clamp(ClassLib::Val(cells[Seconds]), -kSecondsRange, kSecondsRange));
    cells[Date] = DateText(row.seconds, texts.at, locale);
    if (reading.lines < 2)
        return made;
    const qint32 level = ResultsFile::Level(series.difficulty);
    if (level < 0 || level >= qint32(texts.levels.size()))
        return made;
    cells[Level] = texts.levels[size_t(level)];
    row.level = level;
    if (reading.lines < 3 || !reading.count)
        return made;
    const qint32 count = *reading.count;
    cells[Operations] = QString::number(count);
    qsizetype length = 0;
    for (const QString& record : series.records)
        length += record.size() + 1;
    made.series.reserve(length);
    for (const QString& record : series.records) {
        made.series += record;
        made.series += kRecordEnd;
    }
    cells[WeakPoints] = FindWeakPoints(series.records);
    if (!series.records.isEmpty())
        cells[MeanTime] = MeanTimeText(series.records.last(), count);
    if (reading.outcome != ResultsFile::Outcome::Ok)
        return made;
    if (reading.enciphered && cells[WeakPoints].isEmpty())
        cells[WeakPoints] = texts.noWeakPoints;
    if (!series.records.isEmpty())
        cells[Mark] = ResultsFile::Field(series.records.last(), ResultsFile::Record::Mark).toString();
    return made;
}

std::optional<double> NumberKey(int cell, const QString& text)
{
    if ((cell != Mark && cell != Operations && cell != MeanTime) || text.isEmpty())
        return std::nullopt;
    return ClassLib::Val(text);
}

QStringList Records(const QString& series)
{
    QStringList records = series.split(kRecordEnd);
    records.removeLast();
    return records;
}

} // namespace ResultsRows

} // namespace statistics
