#include "classlist/ListFile.h"

#include "classlist/AListModule.h"
#include "classlist/App.h"
#include "classlist/ListDocument.h"
#include "classlist/ListFolders.h"
#include "classlist/PupilRows.h"
#include "classlist/PupilTable.h"
#include "core/ClassLib.h"
#include "core/ClassListChanges.h"
#include "core/ClassListFile.h"
#include "core/ClassListLock.h"
#include "core/CryptModule.h"
#include "core/FileErrors.h"
#include "core/MyFiles.h"
#include "core/OpenRecentModule_200.h"
#include "core/SabirBasic.h"
#include "core/WholeFiles.h"
#include "widgets/ClassListRead.h"
#include "widgets/Dialogs.h"
#include "widgets/FileErrorBox.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <new>

namespace classlist {

namespace ListDocument {

namespace {

constexpr char kOrv[] = ".orv";

QString displayName(const QString& path) { return QFileInfo(path).fileName(); }

// The display name up to, not including, the first occurrence of extension
// in any letter case.
QString nameBefore(const QString& name, const QString& extension)
{
    const qsizetype at = extension.isEmpty() ? -1 : name.indexOf(extension, 0, Qt::CaseInsensitive);
    return at < 0 ? name : name.left(at);
}

void setHidden(TPsw& holder, const QString& password)
{
    holder = TPsw();
    holder.SetText(password);
    holder.HidePsw();
}

// A folder level of Save As that cannot be had is reported by its name.
bool level(bool found, const QString& parent, const QString& name)
{
    if (!found)
        FileErrorBox::AfficheFileError(name,
                                       !AListModule::IsFolderName(name) ? FileErrors::InvalidName
                                       : QFileInfo(parent).isDir()      ? FileErrors::AccessDenied
                                                                        : FileErrors::DestinationMissing,
                                       parent);
    return found;
}

QByteArray digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// The file at path now holds bytes, with this content.
void remember(const QString& path, const QByteArray& bytes, ClassListChanges::Content content, const TPsw& password)
{
    FileOnDisk& disk = state().OnDisk;
    disk.path = QFileInfo(path).absoluteFilePath();
    disk.digest = digest(bytes);
    disk.content = std::move(content);
    disk.password = password;
}

// A list password held (scrambled), in clear.
QString clearText(const TPsw& password)
{
    TPsw clear = password;
    clear.ShowPsw();
    return clear.Text();
}

// What the bytes of a class list file hold, read under the list password
// held (scrambled); none when they do not read so.
std::optional<ClassListChanges::Content> contentOf(const QByteArray& bytes, const TPsw& password)
{
    const std::optional<ClassListChanges::Reading> read = ClassListChanges::ReadHeld(bytes, clearText(password));
    if (!read)
        return std::nullopt;
    return ClassListChanges::Content{read->isPrivate, ClassListChanges::Pupils(read->records)};
}

// The pupil table shows the passwords the records hold.
void showPasswords()
{
    const AListModule::State& list = AListModule::state();
    QTableWidget& table = *list.Listbox1;
    for (int row = 0; row < table.rowCount(); ++row) {
        const qint32 index = PupilTable::RecordIndex(table, row);
        if (index >= 0 && index < list.MyRecord.size() && list.MyRecord[index].StudentPsw)
            PupilTable::SetText(table, row, PupilTable::Password, list.MyRecord[index].Password());
    }
}

// What a save finds in the file it is about to replace.
struct DiskCheck {
    // The file holds what this program last read or wrote, in any order, or
    // another program only added pupil passwords that the open list takes in.
    bool mayWrite = false;
    // Otherwise: the SHA-256 of the bytes found (empty when none could be
    // read); when the file reads under the held password, what differs, and
    // the pupils on disk whose password chosen there a replace loses (of
    // namesakes that passwords do not tell apart: lostNamesakes).
    QByteArray digest;
    std::optional<ClassListChanges::Differences> differences;
    QList<ClassListChanges::Pupil> lost;
    QList<ClassListChanges::Pupil> lostNamesakes;
    // The open list with the passwords pupils chose on disk taken in, which a
    // write writes and keeps; none when the file did not read under the held
    // password or is as this program last read or wrote it.
    std::optional<QList<TRecord>> taken;
    // What the file holds as far as it reads under the held password, which
    // a write replaces: empty where it does not read so, is not there or is
    // not compared.
    ClassListChanges::Content before;
    // The file found no program opens as a class list
    // (ClassListChanges::Damaged): replacing it is what will work.
    bool damaged = false;
    // Nor what stands at its name in its place, unread: a file too large to
    // be a list (TooLarge), a FIFO, device or socket (Special); replacing it
    // is what will work too. Read otherwise.
    WholeFiles::Reading::Status refused = WholeFiles::Reading::Read;

    // True where no program opens what stands at the file's name as a list:
    // a replace is what makes it one again.
    bool NoList() const { return damaged || refused != WholeFiles::Reading::Read; }
    // The file holds what a write of this save wrote before its lock was
    // found lost (exactly, or with another program's change made after it),
    // or a write of this save landed and the file could not be read (or is
    // not compared) to tell otherwise: written, nothing to write again.
    bool written = false;
    // Reading the file failed with this code, which tells nothing of what it
    // holds (another program replaced it while it was read, an input/output
    // error): nothing to ask about, not written.
    int unread = 0;
};

// A write of a save that took the file's name, where the entry found there
// right after could not be read: kept until a read tells whether the file
// holds it (the lock found lost, the save runs again), landed if none does.
// Its bytes, what they hold, the list password they were written under, the
// open list with the passwords pupils chose on disk taken in that they were
// made from, and what the file held that they replaced.
struct Wrote {
    QByteArray bytes;
    ClassListChanges::Content content;
    TPsw password;
    std::optional<QList<TRecord>> taken;
    ClassListChanges::Content before;
};

// The save's write wrote took the file's name and is kept there: the open
// list keeps the passwords it took in, and what it wrote is what this
// program last wrote, which the next save compares the file with.
void landed(const QString& file, const Wrote& wrote)
{
    AListModule::State& list = AListModule::state();
    if (wrote.taken) {
        list.MyRecord = *wrote.taken;
        showPasswords();
    }
    ClassListChanges::MarkOrigins(list.MyRecord);
    remember(file, wrote.bytes, wrote.content, wrote.password);
}

// True when bytes, read under the list password wrote was written under,
// hold the changes it made to the file it replaced (ClassListChanges::Holds),
// as the exercise program judges its store by the password it stored: what
// else differs, another program changed after it.
bool holds(const QByteArray& bytes, const Wrote& wrote)
{
    const std::optional<ClassListChanges::Content> now = contentOf(bytes, wrote.password);
    return now && ClassListChanges::Holds(wrote.before, wrote.content, *now);
}

// Looks at the file the open list is about to be saved over, with its lock
// held: file as the save was given it. Where a write of this save took the
// file's name before its lock was found lost (wrote), the file holding the
// changes it made is that write's: written, its pupils and passwords no other
// program's change, and what another program changed after it is asked about
// at the next save; only passwords pupils chose over it are taken in and
// written now. A file that cannot be read, or one not compared (not the open
// list's own), tells nothing against that write: written. A file read that
// does not hold it, or none there, is compared as ever; that write is then no
// longer kept. A read that fails tells nothing either: never a question.
DiskCheck checkDisk(const QString& file, ClassListLock& lock, std::optional<Wrote>& wrote)
{
    const State& doc = state();
    const FileOnDisk& was = doc.OnDisk;
    const QString path = QFileInfo(file).absoluteFilePath();
    DiskCheck check;
    check.mayWrite = was.path.isEmpty() || path != was.path || path != doc.CurrentFileAbsolutePath;
    if (check.mayWrite) {
        check.written = wrote.has_value();
        return check;
    }
    const WholeFiles::Reading read = lock.Read(ClassListFile::kMostFileBytes);
    if (wrote && !read.Tells()) {
        check.written = true;
        return check;
    }
    if (!read.Tells()) {
        check.unread = read.code;
        return check;
    }
    if (read.status != WholeFiles::Reading::Read) {
        wrote.reset();
        if (read.status != WholeFiles::Reading::Failed)
            check.refused = read.status;
        return check;
    }
    check.digest = digest(read.bytes);
    bool ownWrite = false;
    if (wrote) {
        ownWrite = holds(read.bytes, *wrote);
        if (ownWrite) {
            landed(file, *wrote);
            check.written = check.digest == was.digest;
        }
        wrote.reset();
    }
    check.mayWrite = check.digest == was.digest;
    if (check.mayWrite) {
        check.before = was.content;
        return check;
    }
    const std::optional<ClassListChanges::Content> now = contentOf(read.bytes, was.password);
    if (!now) {
        check.damaged = ClassListChanges::Damaged(read.bytes, clearText(was.password));
        return check;
    }
    const ClassListChanges::Content& disk = *now;
    const ClassListChanges::Comparison change = ClassListChanges::Compare(was.content, disk);
    if (ownWrite && change.change == ClassListChanges::Comparison::Other) {
        check.written = true;
        return check;
    }
    check.before = disk;
    check.taken = AListModule::state().MyRecord;
    QList<qsizetype> lost = ClassListChanges::TakePasswords(disk.pupils, change, *check.taken);
    std::sort(lost.begin(), lost.end());
    for (const qsizetype i : lost) {
        const bool namesake = std::binary_search(change.notToldApart.cbegin(), change.notToldApart.cend(), i);
        (namesake ? check.lostNamesakes : check.lost).append(disk.pupils[i]);
    }
    check.mayWrite = change.change != ClassListChanges::Comparison::Other && lost.isEmpty();
    if (!check.mayWrite)
        check.differences = ClassListChanges::Describe(was.content, disk);
    return check;
}

// The lines that tell what another program changed in the file.
QString told(const DiskCheck& check)
{
    const AListModule::State& t = AListModule::state();
    QStringList lines;
    if (check.damaged)
        lines << t.StrDiskDamaged;
    if (check.refused == WholeFiles::Reading::TooLarge)
        lines << t.StrDiskTooLarge;
    if (check.refused == WholeFiles::Reading::Special)
        lines << t.StrDiskSpecial;
    if (check.differences) {
        const ClassListChanges::Differences& d = *check.differences;
        if (d.privacy)
            lines << t.StrDiskPrivacy;
        const std::pair<qsizetype, const QString*> counts[] = {{d.added, &t.StrDiskAdded},
                                                               {d.removed, &t.StrDiskRemoved},
                                                               {d.renamed, &t.StrDiskRenamed},
                                                               {d.passwords, &t.StrDiskPasswords}};
        for (const auto& [count, text] : counts)
            if (count > 0)
                lines << *text + QString::number(count);
    }
    // Namesakes not told apart are named once.
    const auto named = [&lines](const QString& text, const QList<ClassListChanges::Pupil>& pupils, bool once) {
        QStringList names;
        for (const ClassListChanges::Pupil& pupil : pupils)
            names << pupil.firstName + QLatin1Char(' ') + pupil.name;
        if (once)
            names.removeDuplicates();
        if (!names.isEmpty())
            lines << text + names.join(QStringLiteral(", "));
    };
    named(t.StrDiskPasswordsLost, check.lost, false);
    named(t.StrDiskNamesakesLost, check.lostNamesakes, true);
    return lines.join(QLatin1Char('\n'));
}

// Asks whether the file another program changed is to be replaced: kept
// unless answered otherwise, but where no program opens what stands there
// as a list (DiskCheck::NoList), which only a replace makes a list again.
bool mayReplace(const DiskCheck& check)
{
    const AListModule::State& t = AListModule::state();
    QString message = t.StrChangedOnDisk;
    if (const QString lines = told(check); !lines.isEmpty())
        message += QStringLiteral("\n\n") + lines;
    MessageBoxes::DialogContent box{SabirBasic::state().Warning + QStringLiteral(" !"),
                                    message,
                                    t.StrChangedOnDiskChoice,
                                    t.StrReplaceFile,
                                    QString(),
                                    t.StrKeepFile,
                                    !check.NoList()};
    return MsgDialog(box) == MessageBoxes::YesPressed;
}

// What a save found or did under the lock, told once it is let go.
struct Attempt {
    enum Status {
        Written,
        // The list could not be made into bytes: nothing to tell.
        NotMade,
        // The lock was not had: refusal tells why.
        Refused,
        // The write failed with code.
        WriteFailed,
        // Another program changed the file: check says how.
        Changed,
    };
    Status status = NotMade;
    QString refusal;
    int code = 0;
    DiskCheck check;
};

// Writes the open list over the file of the lock held, which the save was
// given as file (holding before), with the passwords pupils chose there
// taken in (taken): the open list keeps them once they are written (landed).
// Its rename done, the write landed, also where another entry took the
// file's place right after it and holds the changes it made (holds: a copy,
// the exercise program's store that read it, a program taking no lock that
// rewrote it with a change of its own): written, its own pupils and
// passwords no other program's change then, what that program changed asked
// about at the next save. Where that entry could not be read, the
// write is kept as wrote, written unless a read of a run after a lock
// found lost tells otherwise. Only an entry read that does not hold it (or
// none there) makes it not written (FileErrors::NameTaken). A failure
// leaves the open list and what this program last read or wrote as they
// were.
Attempt write(const QString& file, ClassListLock& lock, std::optional<QList<TRecord>> taken,
              ClassListChanges::Content before, std::optional<Wrote>& wrote)
{
    AListModule::State& list = AListModule::state();
    const QList<TRecord>& records = taken ? *taken : list.MyRecord;
    QByteArray bytes;
    try {
        bytes = ClassListFile::Write(records, list.CryptageActif);
    } catch (const ClassLib::NilObjectError&) {
        return {};
    }
    Wrote made{std::move(bytes),
               {list.CryptageActif, ClassListChanges::Pupils(records)},
               list.CryptageActif ? *CryptModule::state().CurrentPassWord : TPsw(),
               std::move(taken),
               std::move(before)};
    const int code = lock.Write(made.bytes);
    if (code != 0 && code != FileErrors::NameTaken)
        return {Attempt::WriteFailed, {}, code, {}};
    if (code == FileErrors::NameTaken) {
        const WholeFiles::Reading read = lock.Read(ClassListFile::kMostFileBytes);
        if (!read.Tells()) {
            wrote = std::move(made);
            return {Attempt::Written, {}, 0, {}};
        }
        if (read.status != WholeFiles::Reading::Read || !holds(read.bytes, made))
            return {Attempt::WriteFailed, {}, code, {}};
    }
    landed(file, made);
    return {Attempt::Written, {}, 0, {}};
}

// Under the class list lock of file: reads the file again and writes the
// open list over it, unless another program changed it otherwise than as
// answered (the digest of the file a replace was answered for). A write of
// it that landed is written, never asked about, unless a read tells that
// the file no longer holds it: also where the lock cannot be had again to
// look. The wait cursor shows while the lock is waited for and held.
Attempt attempt(const QString& file, const std::optional<QByteArray>& answered)
{
    const Widgets::WaitCursor busy;
    std::optional<Wrote> wrote;
    const Attempt done = ClassListLock::Hold(file, [&file, &answered, &wrote](ClassListLock& lock) -> Attempt {
        const ClassListLock::Status taken = lock.Taken();
        if (wrote && taken != ClassListLock::Status::Held && taken != ClassListLock::Status::NoLocks)
            return {Attempt::Written, {}, 0, {}};
        switch (taken) {
        case ClassListLock::Status::Held:
        case ClassListLock::Status::NoLocks: break;
        case ClassListLock::Status::Busy: return {Attempt::Refused, AListModule::state().StrListBusy, 0, {}};
        case ClassListLock::Status::Refused: return {Attempt::WriteFailed, {}, lock.Code(), {}};
        }
        DiskCheck check = checkDisk(file, lock, wrote);
        if (check.written)
            return {Attempt::Written, {}, 0, {}};
        if (check.unread != 0)
            return {Attempt::WriteFailed, {}, check.unread, {}};
        if (!check.mayWrite && !(answered && *answered == check.digest))
            return {Attempt::Changed, {}, 0, std::move(check)};
        return write(file, lock, std::move(check.taken), std::move(check.before), wrote);
    });
    if (done.status == Attempt::Written && wrote)
        landed(file, *wrote);
    return done;
}

// Saves the open list over file under the class list lock. Every box comes
// once the lock is let go: another program's change found there is asked
// about, and a replace answered goes on only while the file still holds what
// was asked about.
bool writeChecked(const QString& file)
{
    std::optional<QByteArray> answered;
    for (;;) {
        const Attempt done = attempt(file, answered);
        switch (done.status) {
        case Attempt::Written: return true;
        case Attempt::NotMade: return false;
        case Attempt::Refused:
            MsgBox(done.refusal, MessageBoxes::kCautionOk, SabirBasic::state().Warning + QStringLiteral(" !"));
            return false;
        case Attempt::WriteFailed: FileErrorBox::WriteFailed(file, done.code); return false;
        case Attempt::Changed:
            if (!mayReplace(done.check))
                return false;
            answered = done.check.digest;
            break;
        }
    }
}

} // namespace

bool SaveBinData(const QString& file)
{
    if (!writeChecked(file))
        return false;
    State& doc = state();
    doc.CurrentFileAbsolutePath = QFileInfo(file).absoluteFilePath();
    OpenRecentModule_200::AddRecent(doc.CurrentFileAbsolutePath);
    doc.CurrentFileName = nameBefore(displayName(file), QString::fromLatin1(kOrv));
    doc.STListName = doc.CurrentFileName;
    App::state().SomeThingHasChanged = false;
    AListModule::DoUpdate();
    return true;
}

bool ReadBinData(const QString& file)
{
    State& doc = state();
    AListModule::State& list = AListModule::state();
    CryptModule::State& c = CryptModule::state();
    App::CacheSplashScreen();
    const QString name = displayName(file);
    if (name.indexOf(QLatin1String(kOrv), 1, Qt::CaseInsensitive) > 0)
        doc.Extension = QString::fromLatin1(kOrv);

    const WholeFiles::Reading onDisk = WholeFiles::ReadWhole(file, ClassListFile::kMostFileBytes);
    if (onDisk.status == WholeFiles::Reading::Failed) {
        FileErrorBox::ReadFailed(file, onDisk.code);
        return false;
    }
    if (onDisk.status != WholeFiles::Reading::Read) {
        ClassListRead::ReadError(name);
        return false;
    }
    const QByteArray& bytes = onDisk.bytes;

    // A merge may bring the list up to the most pupils a list holds.
    const bool merging = list.Merge;
    ClassListRead::Result read = ClassListRead::Read(bytes, name, ListPassword::LastTry::InvalidBox,
                                                     ClassListFile::kMostPupils - (merging ? list.MyRecord.size() : 0));
    switch (read.status) {
    case ClassListRead::Result::WrongFormat:
        MsgBox(list.StrWrongFileFormat, MessageBoxes::kCautionOk, SabirBasic::state().ReadFileError);
        return false;
    case ClassListRead::Result::Damaged: ClassListRead::TellDamaged(name); return false;
    case ClassListRead::Result::NoRoom: ClassListRead::ReadError(name); return false;
    case ClassListRead::Result::Refused: return false;
    case ClassListRead::Result::Read: break;
    }
    QList<TRecord>& records = read.records;
    const QString& typed = read.password;

    const QString path = QFileInfo(file).absoluteFilePath();
    // The room the open list takes for the pupils read, before anything
    // changes: pupils that fit in memory while this does not are a read
    // error, as pupils that do not fit.
    ClassListChanges::Content content;
    try {
        if (merging)
            list.MyRecord.reserve(list.MyRecord.size() + records.size());
        else
            content = {read.isPrivate, ClassListChanges::Pupils(records)};
    } catch (const std::bad_alloc&) {
        ClassListRead::ReadError(name);
        return false;
    }
    if (merging) {
        list.MyRecord.append(records);
    } else {
        TPsw password;
        if (read.isPrivate)
            setHidden(password, typed);
        remember(path, bytes, std::move(content), password);
        ClassListChanges::MarkOrigins(records);
        list.MyRecord = std::move(records);
    }
    list.NbrRecords = qint32(list.MyRecord.size());

    if (!read.isPrivate) {
        OpenRecentModule_200::AddRecent(path);
        if (merging) {
            // Merging public pupils leaves the list's privacy and password as they were.
            doc.fileWasCrypted = list.CryptageActif;
        } else {
            *c.MergePassWord = TPsw();
            *c.CurrentPassWord = TPsw();
            doc.fileWasCrypted = false;
            list.CryptageActif = false;
        }
    } else {
        setHidden(*c.MergePassWord, typed);
        setHidden(*c.CurrentPassWord, typed);
        list.CryptageActif = true;
        doc.fileWasCrypted = true;
        if (!merging)
            OpenRecentModule_200::AddRecent(path);
    }
    App::WritePreferences();

    if (!merging) {
        doc.CurrentFileAbsolutePath = path;
        doc.CurrentFileName = nameBefore(name, doc.Extension);
    }
    doc.STListName = doc.CurrentFileName;
    App::state().SomeThingHasChanged = merging;
    AListModule::PutRecordsToList();
    doc.Listbox1Visible = true;
    list.AListIsOpen = true;
    AListModule::DoUpdate();
    return true;
}

void OpenBin()
{
    if (!AListModule::state().Merge && !SaveIfChanged())
        return;
    const QString file = FileDialogs::GetOpenFile(QString(), AListModule::ClassListsFolder(), MyFiles::Bin().Filter());
    if (!file.isEmpty())
        ReadBinData(file);
}

namespace {
// A merge adds the pupils of one file; when it adds none, the list keeps the
// changed state it had.
template <class Read>
void merging(Read read)
{
    AListModule::State& list = AListModule::state();
    const bool changed = App::state().SomeThingHasChanged;
    const qint32 before = list.NbrRecords;
    list.Merge = true;
    read();
    App::state().SomeThingHasChanged = list.NbrRecords == before ? changed : true;
    AListModule::DoUpdate();
    list.Merge = false;
}
} // namespace

void MergeList() { merging(OpenBin); }

void MergeFile(const QString& file)
{
    merging([&file] { ReadBinData(file); });
}

bool SaveIfChanged()
{
    if (!App::state().SomeThingHasChanged || AListModule::state().Listbox1->rowCount() == 0)
        return true;
    const SabirBasic::State& t = SabirBasic::state();
    switch (MsgBox(t.LastWarningBeforeLiving, MessageBoxes::kCautionYesNoCancel, t.Warning + QStringLiteral("!"))) {
    case MessageBoxes::YesPressed: return Save();
    case MessageBoxes::NoPressed: return true;
    default: return false;
    }
}

bool SaveAsBin()
{
    const AListModule::State& list = AListModule::state();
    QString folder;
    if (!level(AListModule::SetBasicFolder(list.ProgrammeName + QStringLiteral("Data"), folder), QString(),
               list.ProgrammeName + QStringLiteral("Data")))
        return false;
    for (const QString& name : {list.School, list.Year, list.Grade, list.ClassRoom}) {
        const QString parent = folder;
        if (!level(AListModule::AddFolder(parent, folder, name), parent, name))
            return false;
    }
    const State& doc = state();
    const QString suggested = (doc.CurrentFileAbsolutePath.isEmpty() ? doc.STListName : doc.CurrentFileName)
                              + QLatin1String(kOrv);
    const QString file = FileDialogs::GetSaveFile(list.StrSaveAction, list.StrSaveLocation,
                                                  QDir(folder).filePath(suggested), MyFiles::Bin().Filter());
    return !file.isEmpty() && SaveBinData(file);
}

bool SaveBin() { return SaveBinData(state().CurrentFileAbsolutePath); }

bool Save() { return state().CurrentFileAbsolutePath.isEmpty() ? SaveAsBin() : SaveBin(); }

} // namespace ListDocument

} // namespace classlist
