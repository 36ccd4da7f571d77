#include "ResultsFile.h"

#include "ClassLib.h"
#include "CryptModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace ResultsFile {

namespace {

// The smallest string field: a count and nothing (plain), or a count and two
// enciphered blocks (the ten length digits alone fill more than one).
constexpr qint64 kPlainFieldBytes = 4;
constexpr qint64 kEncipheredFieldBytes = 20;

void writeString(BinaryStream& out, const QString& text, bool enciphered)
{
    TCryptedString field;
    field.Set(text);
    if (enciphered) {
        field.CryptString();
        field.WriteBinCrypted(out);
    } else {
        field.WriteBin(out);
    }
}

QString readString(BinaryStream& in, bool enciphered)
{
    TCryptedString field;
    if (enciphered) {
        field.ReadBinCrypted(in);
        field.DecryptString();
    } else {
        field.ReadBin(in);
    }
    return field.StrOriginal;
}

} // namespace

QString IdentityLine(const QString& firstName, const QString& name, const QDateTime& moment)
{
    return firstName + QLatin1Char(';') + name + QLatin1Char(';') + QString::number(ClassLib::TotalSeconds(moment));
}

QString DifficultyLine(const QString& caption, const QString& level)
{
    return caption + QStringLiteral(": ") + level;
}

QString TimeStamp(const QDateTime& moment)
{
    const QLocale c = QLocale::c();
    const QTime t = moment.time();
    return QLatin1Char('(') + c.toString(moment.date(), QStringLiteral("dd/MM/yy")).replace(QLatin1Char('/'), QLatin1Char('-'))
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

QString FileName(const QString& prefix, const QDateTime& moment)
{
    return SafeName(prefix + TimeStamp(moment) + QLatin1String(kExtension));
}

QString FreeName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)))
        return name;
    const QString stem = name.endsWith(QLatin1String(kExtension)) ? name.chopped(int(qstrlen(kExtension))) : name;
    for (int n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral("(%1)").arg(n) + QLatin1String(kExtension);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

QByteArray Write(const Series& series, bool enciphered)
{
    QByteArray bytes;
    BinaryStream out(&bytes);
    ClassListFile::WriteHeader(out, enciphered, ClassListFile::kExerciseCipher);
    for (const QString& line : {series.identity, series.difficulty, series.heading})
        writeString(out, line, enciphered);
    out.WriteInt32(qint32(series.records.size()));
    for (const QString& record : series.records)
        writeString(out, record, enciphered);
    return bytes;
}

Reader::Status Reader::ReadSeries(Series& series)
{
    BinaryStream& in = Stream();
    const bool enciphered = IsPrivate();
    Series read;
    try {
        read.identity = readString(in, enciphered);
        read.difficulty = readString(in, enciphered);
        read.heading = readString(in, enciphered);
        const qint32 count = in.ReadInt32();
        const qint64 smallest = enciphered ? kEncipheredFieldBytes : kPlainFieldBytes;
        if (in.ReadError() || count < 0 || qint64(count) * smallest > in.BytesLeft())
            return Damaged;
        for (qint32 i = 0; i < count && !in.ReadError(); ++i)
            read.records.append(readString(in, enciphered));
    } catch (const ClassLib::NilObjectError&) {
        return Damaged;
    }
    if (in.ReadError())
        return Damaged;
    series = std::move(read);
    return Ok;
}

Outcome Read(const QByteArray& bytes, Series& series, const QString& password)
{
    Reader reader(bytes);
    switch (reader.ReadHeader()) {
    case Reader::WrongFormat: return Outcome::WrongFormat;
    case Reader::Damaged: return Outcome::Damaged;
    case Reader::Ok: break;
    }
    const CryptModule::KeySnapshot held;
    if (reader.IsPrivate()) {
        if (reader.ReadMarker() != Reader::Ok)
            return Outcome::Damaged;
        if (!reader.TryPassword(password))
            return Outcome::WrongPassword;
    }
    return reader.ReadSeries(series) == Reader::Ok ? Outcome::Ok : Outcome::Damaged;
}

} // namespace ResultsFile
