#pragma once
// A preferences file read the way every program reads its own: one item a
// line, strictly by position. Label lines are skipped unread, a line past the
// end of the file reads as empty, and a value line gives the number it
// begins with (0 when it begins with none). The programs' layouts of their
// lines are their own; the file is UTF-8 text with "\n" line ends.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

class PreferenceReader {
public:
    explicit PreferenceReader(QStringList lines, qsizetype pos = 0);

    // The lines of a file's bytes ("\r\n" read as "\n"; no line after a last
    // line end), and the bytes of lines, each ended by "\n".
    static QStringList Lines(const QByteArray& bytes);
    static QByteArray Bytes(const QStringList& lines);

    // A real as the file holds it: formatted by mask with the user's decimal
    // separator.
    static QString RealLine(double x, const QString& mask, const QLocale& locale = QLocale());

    // The next line, or "" past the end.
    QString Next();
    // Skips a label line.
    void Skip() { Next(); }
    // The number the next line begins with, made an integer.
    qint32 NextInt();
    // The number the next line begins with, read with the user's decimal separator.
    double NextReal(const QLocale& locale = QLocale());

    qsizetype Pos() const { return m_pos; }
    // Lines not read yet.
    qsizetype Left() const { return qMax<qsizetype>(0, m_lines.size() - m_pos); }

private:
    QStringList m_lines;
    qsizetype m_pos;
};
