#include "ResultsRows.h"

#include "ClassLib.h"

#include <QRegularExpression>
#include <algorithm>

namespace ResultsRows {

namespace {

// Seconds beyond some ten thousand years either way name no date.
constexpr double kSecondsRange = 3.2e11;

constexpr QChar kFieldSeparator(u';');
constexpr QChar kRecordEnd(u'@');

// The locale's long time, without the time zone: the stored seconds are wall-clock time.
QString timeFormat(const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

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

QString Field(const QString& text, QChar separator, int n)
{
    return n < 1 ? QString() : text.section(separator, n - 1, n - 1);
}

QString DateText(qint64 seconds, const QString& at, const QLocale& locale)
{
    const QDateTime moment = ClassLib::FromTotalSeconds(seconds);
    return locale.toString(moment.date(), dateFormat(locale)) + at + locale.toString(moment.time(), timeFormat(locale));
}

QString FindWeakPoints(const QStringList& records)
{
    QString weak;
    for (const QString& record : records) {
        if (ClassLib::Val(Field(record, kFieldSeparator, 6)) != 0)
            continue;
        const QString op = Field(record, kFieldSeparator, 2);
        if (!weak.contains(op))
            weak += op;
    }
    return weak;
}

QString MeanTimeText(const QString& lastRecord, qint32 count)
{
    if (count <= 0)
        return QString();
    return ClassLib::Format(ResultsFile::ElapsedSeconds(Field(lastRecord, kFieldSeparator, 9)) / count,
                            QStringLiteral("00.00"));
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
    cells[Name] = Field(series.identity, kFieldSeparator, 2);
    cells[FirstName] = Field(series.identity, kFieldSeparator, 1);
    cells[Seconds] = Field(series.identity, kFieldSeparator, 3);
    row.seconds = qint64(std::clamp(ClassLib::Val(cells[Seconds]), -kSecondsRange, kSecondsRange));
    cells[Date] = DateText(row.seconds, texts.at, locale);
    if (reading.lines < 2)
        return made;
    const qint32 level = ResultsFile::Level(series.difficulty);
    if (level < 0 || level >= qint32(texts.levels.size()))
        return made;
    cells[Level] = texts.levels[size_t(level)];
    if (reading.lines < 3 || !reading.count)
        return made;
    const qint32 count = *reading.count;
    cells[Operations] = QString::number(count);
    for (const QString& record : series.records)
        made.series += record + kRecordEnd;
    cells[WeakPoints] = FindWeakPoints(series.records);
    if (!series.records.isEmpty())
        cells[MeanTime] = MeanTimeText(series.records.last(), count);
    if (reading.outcome != ResultsFile::Outcome::Ok)
        return made;
    if (reading.enciphered && cells[WeakPoints].isEmpty())
        cells[WeakPoints] = texts.noWeakPoints;
    if (!series.records.isEmpty())
        cells[Mark] = Field(series.records.last(), kFieldSeparator, 8);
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
