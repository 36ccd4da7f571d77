#include "statistics/ResultsRows.h"

#include "core/ClassLib.h"

#include <QDate>
#include <QHash>
#include <QTime>

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace statistics {

namespace ResultsRows {

namespace {

// Seconds beyond some ten thousand years either way name no date.
constexpr double kSecondsRange = 3.2e11;

constexpr QChar kFieldSeparator(u';');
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

// A time format read once into its parts, when it holds only hours,
// minutes, seconds and the AM/PM text between signs that are no letters (no
// quoted text): the time of day is then written as the locale writes it,
// without reading the format again each time. Otherwise it cannot be taken
// and the locale writes each time.
class TimeWriter {
public:
    TimeWriter(const QString& format, const QLocale& locale)
        : m_am(locale.amText()), m_pm(locale.pmText())
    {
        // Figures other than 0 to 9 are the locale's to write.
        if (locale.zeroDigit() != QLatin1String("0"))
            return;
        bool twelve = false;
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            qsizetype repeat = 1;
            while (i + repeat < format.size() && format[i + repeat] == c && repeat < 2)
                ++repeat;
            Part part{Part::Sign, c, int(repeat)};
            if (c == u'h' || c == u'H')
                part.kind = c == u'h' ? Part::Hour12 : Part::Hour24;
            else if (c == u'm')
                part.kind = Part::Minute;
            else if (c == u's')
                part.kind = Part::Second;
            else if (c == u'A' || c == u'a') {
                repeat = i + 1 < format.size() && (format[i + 1] == u'P' || format[i + 1] == u'p') ? 2 : 1;
                if (repeat == 2 && format[i + 1].isUpper() != c.isUpper())
                    return;
                part = {c == u'A' ? Part::AmPmUpper : Part::AmPmLower, c, int(repeat)};
                twelve = true;
            } else if (c.isLetter() || c == u'\'' || c.isHighSurrogate() || c.isLowSurrogate())
                return;
            else
                repeat = 1;
            m_parts.push_back(part);
            i += repeat;
        }
        for (Part& part : m_parts)
            if (part.kind == Part::Hour12 && !twelve)
                part.kind = Part::Hour24;
        m_taken = true;
    }

    bool Taken() const { return m_taken; }

    QString Write(int secondOfDay) const
    {
        const int hour = secondOfDay / 3600;
        const int minute = secondOfDay / 60 % 60;
        const int second = secondOfDay % 60;
        QString out;
        out.reserve(16);
        const auto number = [&out](int n, int width) {
            if (width == 2 || n >= 10)
                out += QChar(u'0' + n / 10);
            out += QChar(u'0' + n % 10);
        };
        for (const Part& part : m_parts) {
            switch (part.kind) {
            case Part::Sign:
                out += part.sign;
                break;
            case Part::Hour12:
                number(hour % 12 == 0 ? 12 : hour % 12, part.width);
                break;
            case Part::Hour24:
                number(hour, part.width);
                break;
            case Part::Minute:
                number(minute, part.width);
                break;
            case Part::Second:
                number(second, part.width);
                break;
            case Part::AmPmUpper:
                out += (hour < 12 ? m_am : m_pm).toUpper();
                break;
            case Part::AmPmLower:
                out += (hour < 12 ? m_am : m_pm).toLower();
                break;
            }
        }
        return out;
    }

private:
    struct Part {
        enum Kind { Sign, Hour12, Hour24, Minute, Second, AmPmUpper, AmPmLower } kind;
        QChar sign;
        int width;
    };
    QString m_am, m_pm;
    std::vector<Part> m_parts;
    bool m_taken = false;
};

// Field n (from 1) of text, in place: one pass over short fields.
QStringView fieldOf(QStringView text, QChar separator, int n)
{
    if (n < 1)
        return QStringView();
    const qsizetype size = text.size();
    qsizetype from = 0;
    for (int k = 1; k < n; ++k) {
        while (from < size && text[from] != separator)
            ++from;
        if (from == size)
            return QStringView();
        ++from;
    }
    qsizetype to = from;
    while (to < size && text[to] != separator)
        ++to;
    return text.sliced(from, to - from);
}

} // namespace

QString TimeFormat(const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

QString Field(const QString& text, QChar separator, int n)
{
    return fieldOf(text, separator, n).toString();
}

QString DateText(qint64 seconds, const QString& at, const QLocale& locale)
{
    // The formats of the last locale asked, worked out once for a folder's
    // rows, and the texts of the days met (a class works many series a day).
    struct Formats {
        QLocale locale;
        QString date, time;
        TimeWriter writer;
        QHash<qint64, QString> days;
    };
    static Formats kept{QLocale::c(), dateFormat(QLocale::c()), TimeFormat(QLocale::c()),
                        TimeWriter(TimeFormat(QLocale::c()), QLocale::c()), {}};
    if (!(kept.locale == locale))
        kept = {locale, dateFormat(locale), TimeFormat(locale), TimeWriter(TimeFormat(locale), locale), {}};
    // Wall-clock seconds since 1904: whole days and the second of the day.
    constexpr qint64 kDay = 86400;
    const qint64 day = seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay);
    auto known = kept.days.constFind(day);
    if (known == kept.days.constEnd())
        known = kept.days.insert(day, locale.toString(QDate(1904, 1, 1).addDays(day), kept.date));
    const int secondOfDay = int(seconds - day * kDay);
    return *known + at
           + (kept.writer.Taken() ? kept.writer.Write(secondOfDay)
                                  : locale.toString(QTime(0, 0).addSecs(secondOfDay), kept.time));
}

QString FindWeakPoints(const QStringList& records)
{
    QString weak;
    for (const QString& record : records) {
        if (ClassLib::Val(fieldOf(record, kFieldSeparator, 6)) != 0)
            continue;
        const QStringView op = fieldOf(record, kFieldSeparator, 2);
        if (!weak.contains(op))
            weak += op;
    }
    return weak;
}

QString MeanTimeText(const QString& lastRecord, qint32 count)
{
    if (count <= 0)
        return QString();
    return ClassLib::Format(ResultsFile::ElapsedSeconds(fieldOf(lastRecord, kFieldSeparator, 9).toString()) / count,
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

} // namespace statistics
