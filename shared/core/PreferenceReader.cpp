#include "core/PreferenceReader.h"

#include "core/ClassLib.h"

PreferenceReader::PreferenceReader(QStringList lines, qsizetype pos) : m_lines(std::move(lines)), m_pos(pos) {}

QStringList PreferenceReader::Lines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty() && bytes.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

QByteArray PreferenceReader::Bytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + '\n';
    return out;
}

QString PreferenceReader::RealLine(double x, const QString& mask, const QLocale& locale)
{
    return ClassLib::Format(x, mask).replace(QLatin1Char('.'), locale.decimalPoint());
}

QString PreferenceReader::Next() { return m_pos < m_lines.size() ? m_lines[m_pos++] : QString(); }

qint32 PreferenceReader::NextInt() { return ClassLib::ToInt32(ClassLib::Val(Next())); }

double PreferenceReader::NextReal(const QLocale& locale)
{
    QString line = Next();
    return ClassLib::Val(line.replace(locale.decimalPoint(), QLatin1String(".")));
}
