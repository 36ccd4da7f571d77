#include "core/ResultsFile.h"

#include "core/ClassLib.h"
#include "core/CryptModule.h"
#include "core/FolderEntries.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace ResultsFile {

namespace {

constexpr QChar kSeparator(u';');

// The string fields before the record count, by Line.
constexpr std::array<QString Series::*, kLines> kLineFields{&Series::identity, &Series::difficulty, &Series::heading};

void writeString(BinaryStream& out, const QString& text, bool enciphered)
{
    TCryptedString field;
    field.Set(text);
    if (enciphered)
        field.WriteBinCrypted(out, TCryptedString::Cipher());
    else
        field.WriteBin(out);
}

// A string field: enciphered under ciphers, or plain without them.
QString readString(BinaryStream& in, const std::optional<TCryptedString::Ciphers>& ciphers)
{
    TCryptedString field;
    if (ciphers)
        field.ReadBinCrypted(in, *ciphers);
    else
        field.ReadBin(in);
    return field.StrOriginal;
}

// The reader of the parts after the header and marker.
class SeriesReader : public ClassListFile::Reader {
public:
    using ClassListFile::Reader::Reader;
    // The marker field alone: a results file's lines follow it.
    using ClassListFile::Reader::ReadMarkerField;

    // Reads into reading as far as the bytes go; Ok only when all was read.
    void ReadSeries(Reading& reading)
    {
        BinaryStream& in = Stream();
        const bool enciphered = IsPrivate();
        std::optional<TCryptedString::Ciphers> ciphers;
        if (enciphered)
            ciphers = TCryptedString::Cipher();
        Series& series = reading.series;
        for (QString Series::*line : kLineFields) {
            series.*line = readString(in, ciphers);
            if (in.ReadError())
                return;
            ++reading.lines;
        }
        const qint32 count = in.ReadInt32();
        if (in.ReadError())
            return;
        // A negative count, kept as it stands, promises no record.
        reading.count = count;
        // A damaged count may promise more records than the bytes can hold:
        // room for no more than fit, and the records that are there read.
        const qint64 smallest = enciphered ? kEncipheredRecordBytes : kPlainRecordBytes;
        series.records.reserve(qsizetype(std::clamp<qint64>(count, 0, in.BytesLeft() / smallest)));
        for (qint32 i = 0; i < count; ++i) {
            const QString record = readString(in, ciphers);
            if (in.ReadError())
                return;
            series.records.append(record);
        }
        reading.outcome = Outcome::Ok;
    }
};

} // namespace

QString IdentityLine(const QString& firstName, const QString& name, const QDateTime& moment)
{
    QStringList fields(Identity::kFields);
    fields[Identity::FirstName] = firstName;
    fields[Identity::Name] = name;
    fields[Identity::Seconds] = QString::number(ClassLib::TotalSeconds(moment));
    return fields.join(kSeparator);
}

QString DifficultyLine(const QString& caption, const QString& level) { return caption + QStringLiteral(": ") + level; }

QString RecordPart(std::initializer_list<RecordValue> values)
{
    QString part;
    for (const RecordValue& value : values) {
        Q_ASSERT(&value == values.begin() || value.field == (&value - 1)->field + 1);
        part += value.text;
        if (value.field + 1 < Record::kFields)
            part += kSeparator;
    }
    return part;
}

QString ElapsedText(qint32 seconds) { return QString::number(seconds) + QStringLiteral(" (s)"); }

QStringView FieldOf(QStringView text, QChar separator, int n)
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

QStringView Field(QStringView identity, Identity::Field field) { return FieldOf(identity, kSeparator, field + 1); }

QStringView Field(QStringView record, Record::Field field) { return FieldOf(record, kSeparator, field + 1); }

QString TimeStamp(const QDateTime& moment)
{
    const QLocale c = QLocale::c();
    const QTime t = moment.time();
    return QLatin1Char('(')
           + c.toString(moment.date(), QStringLiteral("dd/MM/yy")).replace(QLatin1Char('/'), QLatin1Char('-'))
           + QLatin1Char(' ') + c.toString(t, QStringLiteral("HH:mm")).replace(QLatin1Char(':'), QLatin1Char('h'))
           + QStringLiteral("mn") + QString::number(t.second()) + QStringLiteral("s)");
}

QString SafeName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.fill(QLatin1Char('_'), qMax<qsizetype>(safe.size(), 1));
    return safe;
}

QString FileName(const QString& prefix, const QString& stamp)
{
    return SafeName(prefix + stamp + QLatin1String(kExtension));
}

bool IsResultsName(const QString& name) { return name.endsWith(QLatin1String(kNameEnd), Qt::CaseInsensitive); }

QString FreeName(const QString& folder, const QString& name)
{
    if (!FolderEntries::Taken(FolderEntries::Path(folder, name)))
        return name;
    const QString stem = name.endsWith(QLatin1String(kExtension)) ? name.chopped(int(qstrlen(kExtension))) : name;
    for (int n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral("(%1)").arg(n) + QLatin1String(kExtension);
        if (!FolderEntries::Taken(FolderEntries::Path(folder, candidate)))
            return candidate;
    }
}

QByteArray Write(const Series& series, bool enciphered)
{
    QByteArray bytes;
    BinaryStream out(&bytes);
    ClassListFile::WriteHeader(out, enciphered, ClassListFile::kExerciseCipher);
    for (QString Series::*line : kLineFields)
        writeString(out, series.*line, enciphered);
    out.WriteInt32(qint32(series.records.size()));
    for (const QString& record : series.records)
        writeString(out, record, enciphered);
    return bytes;
}

qint32 Level(const QString& difficultyLine)
{
    // The captions of every language, level by level, made once.
    static const QList<QStringList> captions = [] {
        QList<QStringList> all;
        for (const LangageTexts& level : kLevelCaptions) {
            QStringList inEach;
            for (std::size_t langage = 0; langage < Langages::Count; ++langage)
                inEach.append(QString::fromUtf8(level[langage]));
            all.append(inEach);
        }
        return all;
    }();
    const qsizetype colon = difficultyLine.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    const qsizetype end = difficultyLine.indexOf(QLatin1Char(':'), colon + 1);
    const QString text = difficultyLine.mid(colon + 1, end < 0 ? -1 : end - colon - 1).trimmed();
    for (qint32 level = 0; level < qint32(captions.size()); ++level)
        for (const QString& caption : captions[level])
            if (ClassLib::TextEquals(text, caption))
                return level;
    return ClassLib::ToInt32(ClassLib::Val(text));
}

double ElapsedSeconds(const QString& elapsedField)
{
    return ClassLib::Val(elapsedField.chopped(qMin<qsizetype>(4, elapsedField.size())));
}

Reading Read(const QByteArray& bytes, const QString& password)
{
    Reading reading;
    SeriesReader reader(bytes);
    const ClassListFile::Reader::Status header = reader.ReadHeader();
    reading.platform = reader.Platform();
    if (header != ClassListFile::Reader::Ok) {
        reading.outcome = header == ClassListFile::Reader::WrongFormat ? Outcome::WrongFormat : Outcome::Damaged;
        return reading;
    }
    reading.enciphered = reader.IsPrivate();
    // The ciphers come back as they were, unless they hold the file's key already.
    std::optional<CryptModule::KeySnapshot> held;
    if (!CryptModule::HoldsKey(password))
        held.emplace();
    if (reading.enciphered) {
        if (reader.ReadMarkerField() != ClassListFile::Reader::Ok)
            return reading;
        if (!reader.TryPassword(password)) {
            reading.outcome = Outcome::WrongPassword;
            return reading;
        }
    }
    try {
        reader.ReadSeries(reading);
    } catch (const ClassLib::NilObjectError&) {
        reading.outcome = Outcome::Damaged;
    }
    return reading;
}

qsizetype CountUnder(const QString& folder, const QString& password)
{
    if (password.isEmpty())
        return 0;
    qsizetype count = 0;
    const QByteArray base = FolderEntries::NativePath(folder, QByteArray());
    for (const QByteArray& name : FolderEntries::NativeEntries(folder)) {
        if (!IsResultsName(QFile::decodeName(name)))
            continue;
        const std::optional<QByteArray> bytes = FolderEntries::ReadRegular(base + name, kMostFileBytes);
        if (!bytes)
            continue;
        const Reading reading = Read(*bytes, password);
        count += reading.enciphered && reading.outcome == Outcome::Ok ? 1 : 0;
    }
    return count;
}

} // namespace ResultsFile
