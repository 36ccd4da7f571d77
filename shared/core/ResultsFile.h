#pragma once
// The results file of one series (".sec"), written by the exercise program
// beside the class list and read by the statistics program. It begins like a
// class list file: the header (private flag, cipher number 100, platform
// number) and, when enciphered, the marker field. Then three string fields
// (the series identity line, the difficulty line, the operation record
// heading), the record count as a plain 32-bit integer, and one string field
// per operation record. Strings are plain fields, or enciphered fields under
// the list password when the class list is private. No widgets here.
#include "core/ClassListFile.h"
#include "core/TextTable.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace ResultsFile {

// The three string fields before the record count, in their order in the file.
enum class Line { Identity, Difficulty, Heading };
inline constexpr int kLines = int(Line::Heading) + 1;

// The fields of the series identity line, in their order, joined by ";";
// kFields, after the last, is their count.
namespace Identity {
enum Field { FirstName, Name, Seconds, kFields };
} // namespace Identity

// The fields of an operation record, in their order, joined by ";": the
// question (first number, the dividend of a division; the operator symbol;
// second number), the right result, the answer shown once settled (empty
// when given up), the verdict ("1" right, "0" given up), the points of the
// series so far, the mark out of 20 so far, the seconds since the series
// began (ElapsedText) and the checks made on the operation. kFields, after
// the last, is their count: the writer (RecordPart) and the heading follow it.
namespace Record {
enum Field { Arg1, Op, Arg2, Result, Answer, Verdict, Points, Mark, Elapsed, Tries, kFields };
// Their names in the heading line, field by field.
inline constexpr std::string_view kNames[] = {
    "Arg1",           "Op", "Arg2", "result", "Reponse", "Appreciation", "NbrPoints", "Moyenne", "ElapsedTime + '' (s)",
    "NbrTryForThisOp"};
static_assert(std::size(kNames) == kFields, "a name in the heading for each field of Record");

// The length of the heading line: the names, a ";" between each two.
constexpr std::size_t HeadingLength()
{
    std::size_t length = kFields - 1;
    for (std::string_view name : kNames)
        length += name.size();
    return length;
}
// The heading line's characters, then a NUL.
inline constexpr std::array<char, HeadingLength() + 1> kHeadingText = [] {
    std::array<char, HeadingLength() + 1> text{};
    std::size_t at = 0;
    for (int field = 0; field < kFields; ++field) {
        if (field > 0)
            text[at++] = ';';
        for (char c : kNames[std::size_t(field)])
            text[at++] = c;
    }
    return text;
}();
} // namespace Record

// The heading line, which names the fields of an operation record; readers skip it.
inline constexpr const char* kHeading = Record::kHeadingText.data();
inline constexpr char kExtension[] = ".sec";
// A results file larger than this is no results file and is passed over.
inline constexpr qint64 kMostFileBytes = 1 << 20;

// How the name of a results file ends: the time stamp's or the counter's
// ")", then the extension. A name FileName or FreeName makes is under sixty
// bytes, never so long that its temporary files (FileNames::TemporaryName)
// are named by its hash: those of a killed write are told by this ending.
inline constexpr char kNameEnd[] = ").sec";
// True for the name of a results file: it ends with kNameEnd, letter case ignored.
bool IsResultsName(const QString& name);
// The smallest operation record a file that reads can hold: an empty plain
// field (its count), or an enciphered field of one byte (a count and its
// byte: fewer than 8 bytes decipher into an empty text, and a field without
// bytes is never deciphered).
inline constexpr qint64 kPlainRecordBytes = 4;
inline constexpr qint64 kEncipheredRecordBytes = 5;

// What a results file holds, as text.
struct Series {
    // First name ";" name ";" the moment of writing in total seconds (Identity).
    QString identity;
    // The level group's caption ": " the level (its caption, or its number).
    QString difficulty;
    QString heading = QString::fromLatin1(kHeading);
    // One operation record per answered operation, its fields (Record) joined by ";".
    QStringList records;
};

// The series identity line: first name, name and the local wall-clock
// seconds since 1904 of moment, joined by ";".
QString IdentityLine(const QString& firstName, const QString& name, const QDateTime& moment);
// The difficulty line: caption + ": " + level.
QString DifficultyLine(const QString& caption, const QString& level);

// One field of an operation record as it is written.
struct RecordValue {
    Record::Field field;
    QString text;
};
// Fields of an operation record as the record holds them, each followed by
// ";" but the last field of Record. A record is written in parts as its
// operation goes on: values name fields that follow one another, from Arg1
// or from the field after the part written before.
QString RecordPart(std::initializer_list<RecordValue> values);
// The elapsed-time field of seconds: "95 (s)".
QString ElapsedText(qint32 seconds);

// Field n (from 1) of text split at separator; empty for n below 1 and
// beyond the last separator.
QStringView FieldOf(QStringView text, QChar separator, int n);
// A field of an identity line, or of an operation record; empty when the
// line is short of it.
QStringView Field(QStringView identity, Identity::Field field);
QStringView Field(QStringView record, Record::Field field);

// The time stamp of a file name: "(" day-month-two-digit year, a blank, the
// 24-hour hours "h" minutes "mn" seconds (no leading zero) "s" ")", for
// instance "(07-05-09 14h05mn7s)".
QString TimeStamp(const QDateTime& moment);
// A name that stays one entry of its folder: path separators, NUL and other
// control characters become "_", and "." or ".." never stands alone. A
// leading ":" is kept: a path is built by FolderEntries::Path, which never
// takes such a name for a resource.
QString SafeName(const QString& name);
// The file name of a series: prefix + time stamp (TimeStamp) + ".sec", made safe.
QString FileName(const QString& prefix, const QString& stamp);
// name, or, when folder already holds an entry of that name (of any kind, a
// dangling link included: a results file is never written through a link),
// the first of name with "(2)", "(3)", ... before ".sec" that it does not hold.
QString FreeName(const QString& folder, const QString& name);

// The bytes of a results file: enciphered under the key the ciphers hold,
// or plain. The cipher flags become Blowfish alone.
QByteArray Write(const Series& series, bool enciphered);

// The captions of the levels in every language (rows: levels 0 Beginner,
// 1 Standard, 2 Expert; columns: the languages of LangageTexts). The
// exercise program writes its level caption into a plain file's difficulty
// line.
inline constexpr std::array<LangageTexts, 3> kLevelCaptions{{
    {"Beginner", "Débutant", "Anfänger"},
    {"Standard", "Standard", "Standard"},
    {"Expert", "Expert", "Expert"},
}};

// The level a difficulty line names: the text after its first ":" (up to a
// second one), blanks aside, is a level caption of any language (letter case
// ignored), or a number, whose whole part is taken as it stands (it may
// name no level of kLevelCaptions); any other text is level 0.
qint32 Level(const QString& difficultyLine);

// The seconds an elapsed-time field holds ("95 (s)", ElapsedText): the
// field less its last four characters, as a number.
double ElapsedSeconds(const QString& elapsedField);

enum class Outcome { Ok, WrongFormat, Damaged, WrongPassword };

// What the reading of one results file gave.
struct Reading {
    Outcome outcome = Outcome::Damaged;
    // The header's platform number (also when it was refused).
    qint32 platform = 0;
    // The header says enciphered.
    bool enciphered = false;
    // What was read before the end or a failure, in file order: lines counts
    // the three lines read (identity, difficulty, heading), count is the
    // record count once read, as it stands (a negative one promises no
    // record), and records holds those read (as many as were there when the
    // count promised more).
    Series series;
    int lines = 0;
    std::optional<qint32> count;
};

// Reads a whole results file from its bytes; an enciphered one is read
// under password (an empty password opens none). Nothing outside changes:
// the cipher objects and their key are as they were afterwards. The room
// made for records is bounded by what the bytes left can hold, whatever the
// count says.
Reading Read(const QByteArray& bytes, const QString& password = QString());

// How many results files of folder are enciphered under password (their
// marker opens under it and they read whole): those the statistics program
// shows beside a private list only while the list has that password.
qsizetype CountUnder(const QString& folder, const QString& password);

} // namespace ResultsFile
