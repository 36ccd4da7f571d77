// The entries of the class-list program's readers and of the library's, and
// the registry of every target (kTargets, at the end).
#include "fuzz/FuzzEntries.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/CsvImport.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFile.h"
#include "classlist/NameFormat.h"
#include "classlist/NewCSV.h"
#include "classlist/Preferences.h"
#include "classlist/PreferencesFile.h"
#include "classlist/PupilTable.h"
#include "classlist/tests/ClassListFixture.h"
#include "core/BinaryStream.h"
#include "core/ClassLib.h"
#include "core/ClassListFile.h"
#include "core/CryptModule.h"
#include "core/InstanceRequest.h"
#include "core/OpenRecentModule_200.h"
#include "core/ResultsFile.h"
#include "core/TRecord.h"
#include "core/TextEncoding.h"
#include "fuzz/PreferencesFuzz.h"
#include "services/ReleaseNotes.h"
#include "services/SafeTextBrowser.h"
#include "testsupport/ReleaseNotesCheck.h"
#include "testsupport/TestProgram.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <array>

using namespace classlist;

namespace FuzzEntries {

namespace {

// A record's field texts, in the order they are stored.
using FieldText = QString (TRecord::*)() const;
constexpr std::array<FieldText, 3> kFields = {&TRecord::Name, &TRecord::FirstName, &TRecord::Password};

// The password of the list that is open before each read.
constexpr char kOpenListPassword[] = "ancien";

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A pupil's name, first name and password.
QStringList pupil(const TRecord& record)
{
    QStringList texts;
    for (FieldText text : kFields)
        texts << (record.*text)();
    return texts;
}

using Pupils = QList<QStringList>;

Pupils pupils(const QList<TRecord>& records)
{
    Pupils all;
    for (const TRecord& record : records)
        all << pupil(record);
    return all;
}

bool hasEveryField(const TRecord& record) { return record.StudentName && record.StudentFirstName && record.StudentPsw; }

// The pupil table and the records must tell the same list: one row per
// record, each row pointing at its own record and showing its texts.
QString tableProblem()
{
    const AListModule::State& list = AListModule::state();
    const QTableWidget& table = *list.Listbox1;
    if (list.NbrRecords != list.MyRecord.size() || table.rowCount() != list.MyRecord.size())
        return QStringLiteral("the pupil count, the records and the table rows disagree");
    QSet<qint32> seen;
    for (int row = 0; row < table.rowCount(); ++row) {
        const qint32 index = PupilTable::RecordIndex(table, row);
        if (index < 0 || index >= list.MyRecord.size() || seen.contains(index))
            return QStringLiteral("a table row does not point at a record of its own");
        seen.insert(index);
        const TRecord& record = list.MyRecord[index];
        if (!hasEveryField(record))
            return QStringLiteral("a record lacks a field");
        const QStringList shownTexts = {PupilTable::Text(table, row, PupilTable::Name),
                                        PupilTable::Text(table, row, PupilTable::FirstName),
                                        PupilTable::Text(table, row, PupilTable::Password)};
        if (shownTexts != pupil(record))
            return QStringLiteral("a table row shows other texts than its record");
    }
    return QString();
}

QByteArray shown(const TPsw& password) { return password.Str + (password.Hidden ? "/hidden" : "/shown"); }

// Everything a class list read or a CSV import may change.
struct ListState {
    Pupils records;
    QStringList rows;
    qint32 count = 0;
    bool open = false;
    bool isPrivate = false;
    bool changed = false;
    bool wasCrypted = false;
    QByteArray current, merge, key;
    QString path, name, label;
    QStringList recents;

    static ListState Now()
    {
        const AListModule::State& list = AListModule::state();
        const CryptModule::State& c = CryptModule::state();
        const ListDocument::State& doc = ListDocument::state();
        ListState s;
        s.records = pupils(list.MyRecord);
        for (int row = 0; row < list.Listbox1->rowCount(); ++row)
            s.rows << PupilTable::Text(*list.Listbox1, row, PupilTable::Name);
        s.count = list.NbrRecords;
        s.open = list.AListIsOpen;
        s.isPrivate = list.CryptageActif;
        s.changed = App::state().SomeThingHasChanged;
        s.wasCrypted = doc.fileWasCrypted;
        s.current = shown(*c.CurrentPassWord);
        s.merge = shown(*c.MergePassWord);
        s.key = c.PassWordForCrypt;
        s.path = doc.CurrentFileAbsolutePath;
        s.name = doc.CurrentFileName;
        s.label = doc.STListName;
        s.recents = OpenRecentModule_200::state().FilePathName;
        return s;
    }
    bool operator==(const ListState&) const = default;
};

// The class-list program with a changed private list open: one pupil, a file,
// a password, one recent file.
class OpenList {
public:
    OpenList()
    {
        AListModule::State& list = AListModule::state();
        fx.AddPupil(QStringLiteral("Ancien"), QStringLiteral("\u00c9l\u00e8ve"), QStringLiteral("x"));
        AListModule::SetPassWord(QString::fromLatin1(kOpenListPassword));
        TPsw held;
        held.SetText(QString::fromLatin1(kOpenListPassword));
        held.HidePsw();
        *CryptModule::state().CurrentPassWord = held;
        *CryptModule::state().MergePassWord = held;
        list.AListIsOpen = true;
        ListDocument::State& doc = ListDocument::state();
        doc.CurrentFileAbsolutePath = Documents(QStringLiteral("Ancien.orv"));
        doc.CurrentFileName = doc.STListName = QStringLiteral("Ancien");
        doc.Extension = QStringLiteral(".orv");
        doc.fileWasCrypted = true;
        OpenRecentModule_200::AddRecent(doc.CurrentFileAbsolutePath);
        App::state().SomeThingHasChanged = true;
    }

    QString Documents(const QString& name) const { return QDir(fx.home.Documents()).filePath(name); }

    // Opens a class list file; a password request is answered with password,
    // three times at most.
    void Open(const QString& path, const QString& password = QString::fromLatin1(kPassword))
    {
        for (int i = 0; i < 3; ++i)
            fx.dialogs.actions << [password](QDialog& dialog) {
                dialog.findChild<QLineEdit*>(QStringLiteral("EFPsw"))->setText(password);
                dialog.findChild<QPushButton*>(QStringLiteral("PBPswOk"))->click();
            };
        AListModule::state().Merge = false;
        ListDocument::ReadBinData(path);
        fx.dialogs.actions.clear();
    }

    // Saves the open list into a new file and opens that file: the same
    // pupils must come back, and saving them again must write the same bytes.
    QString ReadsBackTheSame(const QString& what)
    {
        const Pupils before = pupils(AListModule::state().MyRecord);
        TPsw password = *CryptModule::state().CurrentPassWord;
        password.ShowPsw();
        const QString first = Documents(QStringLiteral("first.orv"));
        const QString second = Documents(QStringLiteral("second.orv"));
        if (!ListDocument::SaveBinData(first) || !fx.boxes.shown.isEmpty())
            return what + QStringLiteral(" could not be saved");
        Open(first, password.Text());
        if (!fx.boxes.shown.isEmpty())
            return QStringLiteral("the file saved from ") + what + QStringLiteral(" was refused: ")
                   + fx.boxes.shown.first().text;
        if (pupils(AListModule::state().MyRecord) != before)
            return QStringLiteral("the file saved from ") + what + QStringLiteral(" reads back other pupils");
        if (!ListDocument::SaveBinData(second) || readFile(second) != readFile(first))
            return QStringLiteral("the pupils read back from ") + what + QStringLiteral(" save to other bytes");
        return tableProblem();
    }

    // A box was shown: the input was refused, and the list must be as before.
    QString Refused(const ListState& before, const QString& what) const
    {
        return ListState::Now() == before
                   ? QString()
                   : QStringLiteral("a refused ") + what + QStringLiteral(" changed the open list: ")
                         + fx.boxes.shown.first().text;
    }

    ClassListFixture fx;
};

// The stored text field and the pupil record on their own: the foundation
// of a program, its ciphers keyed with kPassword.
class KeyedFoundation {
public:
    KeyedFoundation()
    {
        ResetAll();
        CryptModule::KeyCiphers(QString::fromLatin1(kPassword));
    }
    ~KeyedFoundation() { ResetAll(); }
    KeyedFoundation(const KeyedFoundation&) = delete;
    KeyedFoundation& operator=(const KeyedFoundation&) = delete;

private:
    TestProgram m_program;
};

qint32 firstCount(const QByteArray& bytes) { return BinaryStream(bytes).ReadInt32(); }

// What a plain field of stored count n takes from a stream of size bytes:
// the count and n bytes, or nothing past the count when n cannot be right.
bool plainCountFits(qint32 n, qsizetype size) { return size >= 4 && n >= 0 && n <= size - 4; }

QString openClassList(OpenList& app, const QByteArray& bytes)
{
    const ListState before = ListState::Now();
    const QString path = writeFile(app.Documents(QStringLiteral("fuzz.orv")), bytes);
    app.Open(path);
    if (!app.fx.boxes.shown.isEmpty())
        return app.Refused(before, QStringLiteral("class list file"));
    const AListModule::State& list = AListModule::state();
    const OpenRecentModule_200::State& recents = OpenRecentModule_200::state();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!list.AListIsOpen || list.CryptageActif != (firstCount(bytes) != 0) || App::state().SomeThingHasChanged
        || ListDocument::state().CurrentFileAbsolutePath != absolute
        || recents.FilePathName.value(recents.NbrRecents - 1) != absolute)
        return QStringLiteral("an opened file did not become the open list");
    if (const QString problem = tableProblem(); !problem.isEmpty())
        return problem;
    return app.ReadsBackTheSame(QStringLiteral("an opened file"));
}

// A class list file, opened as the open command opens it.
QString OpenClassList(const QByteArray& bytes)
{
    OpenList app;
    return openClassList(app, bytes);
}

} // namespace

QByteArray PrivateFile(const QByteArray& records)
{
    CryptModule::KeySnapshot held;
    CryptModule::KeyCiphers(QString::fromLatin1(kPassword));
    QList<TRecord> none;
    return ClassListFile::Write(none, true).chopped(4) + records;
}

QByteArray PrivateRecords(const QByteArray& file)
{
    // The header's three integers, then the marker field's count and bytes.
    const qint32 marker = firstCount(file.mid(12));
    return file.mid(16 + qBound(qsizetype(0), qsizetype(marker), file.size() - 16));
}

namespace {

// The record block of a private class list: the bytes follow a header and a
// marker field written under kPassword, and the file is opened as above.
QString OpenPrivateRecords(const QByteArray& bytes)
{
    OpenList app;
    return openClassList(app, PrivateFile(bytes));
}

// A plain field: a count that cannot be right reads nothing; a whole field
// writes back its own bytes.
QString plainField(const QByteArray& bytes)
{
    const qint32 n = firstCount(bytes);
    BinaryStream in(bytes);
    TCryptedString field;
    field.ReadBin(in);
    if (!plainCountFits(n, bytes.size()))
        return in.ReadError() && field.StrOriginal.isEmpty()
                   ? QString()
                   : QStringLiteral("a plain field whose count cannot be right was taken");
    if (in.ReadError())
        return QStringLiteral("a whole plain field was refused");
    QByteArray written;
    BinaryStream out(&written);
    field.WriteBin(out);
    return written == bytes.left(4 + n) ? QString() : QStringLiteral("a plain field writes back other bytes");
}

// A deciphered text, enciphered, stored and read back, is the same text.
QString readsBackTheSame(const TCryptedString& field)
{
    TCryptedString again;
    again.Set(field.StrOriginal);
    if (again.StrOriginal != field.StrOriginal)
        return QStringLiteral("a deciphered text is not a stored text");
    QByteArray enciphered;
    BinaryStream into(&enciphered);
    again.WriteBinCrypted(into, TCryptedString::Cipher());
    BinaryStream back(enciphered);
    TCryptedString read;
    read.ReadBinCrypted(back, TCryptedString::Cipher());
    return read.StrOriginal == field.StrOriginal ? QString() : QStringLiteral("a deciphered text reads back otherwise");
}

// An enciphered field: a count of zero gives no bytes, and reading such a
// field raises and keeps the field; one that cannot be right reads nothing;
// a whole field gives its own bytes, which decipher into the text the field
// reads.
QString encipheredField(const QByteArray& bytes)
{
    const qint32 n = firstCount(bytes);
    BinaryStream in(bytes);
    qint32 count = 0;
    const char* enciphered = TCryptedString::ReadCryptedBytes(in, count);
    BinaryStream again(bytes);
    TCryptedString field;
    field.StrOriginal = QStringLiteral("kept");
    if (!enciphered) {
        try {
            field.ReadBinCrypted(again, TCryptedString::Cipher());
            return QStringLiteral("an enciphered field without bytes was deciphered");
        } catch (const ClassLib::NilObjectError&) {
            if (field.StrOriginal != QLatin1String("kept"))
                return QStringLiteral("an enciphered field without bytes changed the field");
        }
    }
    if (n == 0 || bytes.size() < 4)
        return enciphered ? QStringLiteral("an enciphered field without bytes holds some") : QString();
    if (n < 0 || n > bytes.size() - 4)
        return in.ReadError() && !enciphered
                   ? QString()
                   : QStringLiteral("an enciphered field whose count cannot be right was taken");
    if (in.ReadError() || !enciphered || QByteArray(enciphered, count) != bytes.mid(4, n))
        return QStringLiteral("an enciphered field was not read whole");
    field.ReadBinCrypted(again, TCryptedString::Cipher());
    if (field.StrOriginal != TCryptedString::Decipher(enciphered, count, TCryptedString::Cipher())
        || again.BytesLeft() != in.BytesLeft())
        return QStringLiteral("an enciphered field reads otherwise than its bytes decipher");
    return readsBackTheSame(field);
}

// The whole blocks of the bytes as the clear padded source of an enciphered
// field, whose ten length digits may then say anything: its text is a piece
// of what follows them.
QString clearPaddedSource(const QByteArray& bytes)
{
    const QByteArray clear = bytes.left(bytes.size() / 8 * 8);
    if (clear.isEmpty())
        return QString();
    QByteArray stored;
    BinaryStream out(&stored);
    out.WriteInt32(qint32(clear.size()));
    out.Write(CryptModule::state().EncryptBlowfish->EncryptBlocks(clear));
    BinaryStream in(stored);
    TCryptedString field;
    field.ReadBinCrypted(in, TCryptedString::Cipher());
    if (!TextEncoding::macRoman().decode(clear.mid(10)).startsWith(field.StrOriginal))
        return QStringLiteral("a deciphered text is not what its padded source holds");
    return readsBackTheSame(field);
}

// One stored text field, read in its plain and in its enciphered form, and
// taken as the clear padded source of an enciphered field.
QString ReadTextField(const QByteArray& bytes)
{
    KeyedFoundation foundation;
    for (const Entry form : {plainField, encipheredField, clearPaddedSource})
        if (const QString broken = form(bytes); !broken.isEmpty())
            return broken;
    return QString();
}

// One pupil record, read in its plain and in its enciphered form.
QString ReadPupilRecord(const QByteArray& bytes)
{
    KeyedFoundation foundation;
    {
        BinaryStream in(bytes);
        TRecord record;
        record.ReadBin(in);
        if (!hasEveryField(record))
            return QStringLiteral("a plain record lacks a field");
        if (!in.ReadError()) {
            QByteArray written;
            BinaryStream out(&written);
            record.WriteBin(out);
            if (written != bytes.left(written.size()) || written.size() != bytes.size() - in.BytesLeft())
                return QStringLiteral("a plain record writes back other bytes");
        }
    }
    const TRecord earlier = TRecord::Make(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    TRecord record = earlier;
    BinaryStream in(bytes);
    try {
        record.ReadBinCrypted(in);
    } catch (const ClassLib::NilObjectError&) {
        // The first field whose count gives no bytes (zero, or one that
        // cannot be right) is new; those after it are as they were.
        qsizetype k = 0;
        for (qsizetype at = 0; k < 3; ++k) {
            const qint32 n = firstCount(bytes.mid(at));
            if (n <= 0 || n > bytes.size() - at - 4)
                break;
            at += 4 + n;
        }
        if (k == 3)
            return QStringLiteral("a record whose fields all hold bytes was not deciphered");
        for (qsizetype later = k + 1; later < 3; ++later)
            if ((record.*kFields[size_t(later)])() != (earlier.*kFields[size_t(later)])())
                return QStringLiteral("a failed read changed a field after the one that failed");
        return QString();
    }
    if (in.ReadError())
        return QString();
    TRecord copy;
    copy.Create();
    copy.Set(record);
    QByteArray enciphered;
    BinaryStream out(&enciphered);
    copy.WriteBinCrypted(out);
    BinaryStream back(enciphered);
    TRecord read;
    read.ReadBinCrypted(back);
    return pupil(read) == pupil(record) ? QString() : QStringLiteral("a deciphered record reads back otherwise");
}

// A CSV file imported into the open list, the preview confirmed as shown.
QString ImportCsv(const QByteArray& bytes)
{
    OpenList app;
    const ListState before = ListState::Now();
    const QString path = writeFile(app.Documents(QStringLiteral("pupils.csv")), bytes);
    app.fx.files.answers << path;
    app.fx.dialogs.actions << [](QDialog&) { NewCSV::Instance().PBOk->click(); };
    ListDocument::DoImportExcel();
    if (!app.fx.boxes.shown.isEmpty())
        return app.Refused(before, QStringLiteral("CSV file"));

    // Every line with a field gives one pupil, its first two fields formatted;
    // the file is read as UTF-8 or Mac Roman, as the import reads it.
    Pupils expected = before.records;
    for (const QString& line : NewCSV::Lines(TextEncoding::macRoman().decodeImported(bytes))) {
        const QStringList fields = NewCSV::Fields(line);
        if (!fields.isEmpty())
            expected << QStringList{AListModule::FormatField(fields.value(0)),
                                    AListModule::FormatField(fields.value(1)), QStringLiteral("-")};
    }
    if (pupils(AListModule::state().MyRecord) != expected)
        return QStringLiteral("the imported pupils are not the lines of the file, formatted");
    if (!App::state().SomeThingHasChanged)
        return QStringLiteral("an import did not mark the list changed");
    if (const QString problem = tableProblem(); !problem.isEmpty())
        return problem;
    return app.ReadsBackTheSame(QStringLiteral("an imported list"));
}

// The recent-files block of a preferences file, one "\n" line after another.
QString ReadRecentFiles(const QByteArray& bytes)
{
    OpenRecentModule_200::reset();
    const OpenRecentModule_200::State& s = OpenRecentModule_200::state();
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const qsizetype end = OpenRecentModule_200::ReadPreferenceLines(lines, 0);
    if (end < 0 || end > lines.size())
        return QStringLiteral("the block ends outside the lines");
    if (s.NbrRecents < 0 || s.NbrRecents > OpenRecentModule_200::kMaxRecents || s.FilePathName.size() != s.NbrRecents
        || s.FileSurName.size() != s.NbrRecents)
        return QStringLiteral("the recent files do not hold their count");
    for (qsizetype i = 0; i < s.NbrRecents; ++i) {
        const QString& path = s.FilePathName[i];
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            return QStringLiteral("a recent file holds a line end");
        if (s.FilePathName.indexOf(path) != i)
            return QStringLiteral("a recent file is listed twice");
        if (s.FileSurName[i] != OpenRecentModule_200::ShortName(path))
            return QStringLiteral("a recent file's short name is not its path's");
    }

    // The block written back, between the lines around it in a preferences
    // file, restores the same list and ends where it was written.
    const QStringList paths = s.FilePathName, shortNames = s.FileSurName;
    const qint32 index = s.IndexDefaultRecent;
    const QStringList block = OpenRecentModule_200::PreferenceLines();
    const QStringList file = QStringList{QStringLiteral("0")} + block + QStringList{QStringLiteral("CheckAtStart")};
    if (OpenRecentModule_200::ReadPreferenceLines(file, 1) != 1 + block.size())
        return QStringLiteral("a written block does not end where it was written");
    if (s.FilePathName != paths || s.FileSurName != shortNames || s.IndexDefaultRecent != index)
        return QStringLiteral("a written block restores another list");
    return QString();
}

// The class-list program's preferences file, read at start-up.
QString ReadPreferences(const QByteArray& bytes)
{
    ClassListFixture fx;
    Preferences::Locate();
    // The class-list program takes the head's values as they come (the code
    // that uses them guards them), and every file of it holds the automatic
    // language's line.
    return PreferencesFuzz::Read(
        bytes, fx.boxes,
        PreferencesFuzz::BesidePalette(
            {.path = App::state().PrefFile, .read = Preferences::Read, .lines = PreferencesFile::Lines},
            PreferencesFile::ReadLines));
}

// A results file, read by the library's reader as the statistics program
// reads one beside a private list whose password is kPassword.
QString ReadResultsFile(const QByteArray& bytes)
{
    KeyedFoundation foundation;
    CryptModule::SetMarker();
    const QString password = QString::fromLatin1(kPassword);
    const CryptModule::State& c = CryptModule::state();
    const QByteArray key = c.PassWordForCrypt;
    const Blowfish* const cipher = c.EncryptBlowfish.get();
    const QByteArray marker = c.CurrentMarker;
    const ResultsFile::Reading read = ResultsFile::Read(bytes, password);
    if (c.PassWordForCrypt != key || c.EncryptBlowfish.get() != cipher || c.CurrentMarker != marker)
        return QStringLiteral("reading a results file changed the ciphers' key or the marker");
    const qsizetype records = read.series.records.size();
    // The records the count promises: a negative count promises none.
    const qsizetype promised = std::max<qint32>(read.count.value_or(0), 0);
    if (read.lines < 0 || read.lines > 3 || (read.count && read.lines != 3) || records > promised)
        return QStringLiteral("a reading holds more than the file gave");
    if (read.outcome == ResultsFile::Outcome::Ok && (!read.count || records != promised))
        return QStringLiteral("a results file taken lacks records");
    ResultsFile::Level(read.series.difficulty);
    for (const QString& record : read.series.records)
        ResultsFile::ElapsedSeconds(ResultsFile::Field(record, ResultsFile::Record::Elapsed).toString());
    if (read.outcome != ResultsFile::Outcome::Ok)
        return QString();
    const QByteArray written = ResultsFile::Write(read.series, read.enciphered);
    const ResultsFile::Reading again = ResultsFile::Read(written, password);
    if (again.outcome != ResultsFile::Outcome::Ok || again.series.identity != read.series.identity
        || again.series.difficulty != read.series.difficulty || again.series.heading != read.series.heading
        || again.series.records != read.series.records)
        return QStringLiteral("a results file taken reads back otherwise once written");
    if (ResultsFile::Write(again.series, again.enciphered) != written)
        return QStringLiteral("a results file taken writes other bytes the second time");
    return QString();
}

// A release-notes page, shown as the update check shows one: its safe form
// keeps its promises, reads the same when reduced again, and the view asks
// for no resource and holds no picture.
QString ShowReleaseNotes(const QByteArray& bytes)
{
    const QString notes = QString::fromUtf8(bytes);
    const QString safe = ReleaseNotes::SafeHtml(notes);
    if (const QString problem = SafeHtmlProblem(safe); !problem.isEmpty())
        return problem;
    if (ReleaseNotes::SafeHtml(safe) != safe)
        return QStringLiteral("the safe form of release notes reads otherwise when reduced again");
    if (ReleaseNotes::SafePlainText(notes).size() > ReleaseNotes::kMaxHtml)
        return QStringLiteral("plain release notes are shown longer than the bound");
    static SafeTextBrowser view;
    view.resize(480, 196);
    view.ShowPage(notes);
    view.document()->documentLayout()->documentSize();
    if (!view.AskedResources().isEmpty())
        return QStringLiteral("release notes asked for %1").arg(view.AskedResources().first().toDisplayString());
    return SafeDocumentProblem(*view.document());
}

// What a second start of a program hands the running one on its socket, as
// the running one reads it (InstanceRequest::Decode, as the bytes come).
QString ReadInstanceRequest(const QByteArray& bytes)
{
    const InstanceRequest::Decoded request = InstanceRequest::Decode(bytes);
    if (request.status != InstanceRequest::Decoded::Complete) {
        if (!request.paths.isEmpty())
            return QStringLiteral("a request not taken gives paths");
        if (request.status == InstanceRequest::Decoded::Incomplete && bytes.size() >= InstanceRequest::kMostBytes)
            return QStringLiteral("a request longer than any waits for more");
        return QString();
    }
    for (const QString& path : request.paths)
        if (!InstanceRequest::IsAcceptablePath(path))
            return QStringLiteral("a request taken gives a path it may not carry");
    if (InstanceRequest::Encode(request.paths) != bytes)
        return QStringLiteral("a request taken writes back other bytes");
    return QString();
}

const Target kTargets[] = {
    {"classlist", OpenClassList},
    {"classlist_private", OpenPrivateRecords},
    {"textfield", ReadTextField},
    {"pupilrecord", ReadPupilRecord},
    {"csvimport", ImportCsv},
    {"recentfiles", ReadRecentFiles},
    {"resultsfile", ReadResultsFile},
    {"preferences", ReadPreferences},
    {"releasenotes", ShowReleaseNotes},
    {"instancerequest", ReadInstanceRequest},
    // Not a file's bytes: the access list of a file a whole write replaces.
    {"accesslist", GiveAccessList},
    {"exercise_preferences", ReadExercisePreferences},
    {"statistics_folder", ScanFolder},
    {"statistics_preferences", ReadStatisticsPreferences},
};

} // namespace

std::span<const Target> Targets() { return kTargets; }

} // namespace FuzzEntries
