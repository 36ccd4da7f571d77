#include "exercise/PupilList.h"

#include "core/ClassLib.h"
#include "core/ClassListChanges.h"
#include "core/ClassListFile.h"
#include "core/ClassListLock.h"
#include "core/CryptModule.h"
#include "core/FileErrors.h"
#include "core/FolderEntries.h"
#include "core/ListNames.h"
#include "core/OpenRecentModule_200.h"
#include "core/SabirBasic.h"
#include "core/WholeFiles.h"
#include "exercise/App.h"
#include "exercise/MW.h"
#include "exercise/QuimbalModule.h"
#include "widgets/ClassListRead.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QDir>
#include <QFileInfo>

namespace exercise {

namespace PupilList {

namespace {

void setScrambled(TPsw& holder, const QString& password)
{
    holder = TPsw();
    holder.SetText(password);
    holder.HidePsw();
}

void showListName(const QString& text) { MW::Instance().STListName->setText(text); }

void refuse(const QString& reason) { MsgBox(reason, MessageBoxes::kCautionOk, QuimbalModule::state().StrError); }

// The records of the file read again become the open list's.
void take(QList<TRecord>&& records)
{
    QuimbalModule::state().MyRecord = std::move(records);
    QuimbalModule::PutRecordsToList();
}

// The bytes of a class list file read as a list was opened: with its privacy
// and, private, under its password; nothing when they no longer read so.
std::optional<ClassListChanges::Reading> readAs(const QByteArray& bytes, bool isPrivate, const TPsw& listPassword)
{
    TPsw list = listPassword;
    list.ShowPsw();
    std::optional<ClassListChanges::Reading> now = ClassListChanges::ReadHeld(bytes,
                                                                              isPrivate ? list.Text() : QString());
    if (now && now->isPrivate != isPrivate)
        return std::nullopt;
    return now;
}

// The bytes of the open list's file read under the list password held.
std::optional<ClassListChanges::Reading> readHeld(const QByteArray& bytes)
{
    return readAs(bytes, QuimbalModule::state().FileCryptageActif, *CryptModule::state().ListFilePassWord);
}

// The open list's file read again under the list password held; nothing
// when it cannot be read or no longer reads so.
std::optional<ClassListChanges::Reading> readAgain(const WholeFiles::Reading& file)
{
    return file.status == WholeFiles::Reading::Read ? readHeld(file.bytes) : std::nullopt;
}

QString clearText(const TPsw& password)
{
    TPsw clear = password;
    clear.ShowPsw();
    return clear.Text();
}

// The list last found to open as a turn began it (its privacy, and its
// password, private) and the stamp of the file read for it.
struct Opened {
    QString path;
    bool isPrivate = false;
    TPsw password;
    FolderEntries::Stamp stamp;
};

// The list at path was found to open so in the file of stamp.
void keepFound(const QString& path, bool isPrivate, const TPsw& listPassword, const FolderEntries::Stamp& stamp)
{
    ModuleState<Opened>() = {path, isPrivate, isPrivate ? listPassword : TPsw(), stamp};
}

// True when the file of stamp at path is the very one last found to open so.
bool isLastFound(const QString& path, bool isPrivate, const TPsw& listPassword, const FolderEntries::Stamp& stamp)
{
    const Opened& last = ModuleState<Opened>();
    return last.path == path && last.isPrivate == isPrivate && last.stamp == stamp
           && clearText(last.password) == (isPrivate ? clearText(listPassword) : QString());
}

// Why the bytes of a class list file do not read as a list was opened (its
// privacy, and private, its password), told by how far their header and
// marker field read. The ciphers keep the key they held.
Now whyNot(const QByteArray& bytes, bool isPrivate, const TPsw& listPassword)
{
    ClassListFile::Reader reader(bytes);
    const CryptModule::KeySnapshot held;
    if (reader.ReadHeader() != ClassListFile::Reader::Ok)
        return Now::Damaged;
    if (reader.IsPrivate() != isPrivate)
        return Now::Changed;
    if (isPrivate && reader.ReadMarker() == ClassListFile::Reader::Ok && !reader.TryPassword(clearText(listPassword)))
        return Now::Changed;
    return Now::Damaged;
}

// What a class list file read whole is beside a list opened so, where it
// does not read so.
Now notOpening(const WholeFiles::Reading& file, bool isPrivate, const TPsw& listPassword)
{
    switch (file.status) {
    case WholeFiles::Reading::Read: return whyNot(file.bytes, isPrivate, listPassword);
    case WholeFiles::Reading::TooLarge: return Now::TooLarge;
    case WholeFiles::Reading::Special: return Now::Special;
    case WholeFiles::Reading::Failed: break;
    }
    return Now::Unreadable;
}

} // namespace

void OpenBinList()
{
    QuimbalModule::State& module = QuimbalModule::state();
    ClassListRead::OpenListFile(module.StrSelectAList, module.StrSelect, module.StrNoFolderList, module.AListIsOpen,
                                ReadBinData);
}

void ReadBinData(const QString& path)
{
    State& s = state();
    QuimbalModule::State& module = QuimbalModule::state();
    CryptModule::State& c = CryptModule::state();
    App::CacheSplashScreen();
    ClassListRead::Result read = ClassListRead::ReadListFile(path, s, module.StrWrongFileFormat,
                                                             ListPassword::LastTry::Silent);
    if (read.status != ClassListRead::Result::Read)
        return;

    module.MyRecord = std::move(read.records);
    module.NbrRecords = qint32(module.MyRecord.size());
    module.CryptageActif = read.isPrivate;
    if (read.isPrivate) {
        setScrambled(*c.CurrentPassWord, read.password);
        setScrambled(*c.ListFilePassWord, read.password);
    } else {
        setScrambled(*c.CurrentPassWord, QString());
    }
    QuimbalModule::DoUpdate();
    ClassListRead::TakeNames(s, path);
    OpenRecentModule_200::AddRecent(s.CurrentFileAbsolutePath);
    App::WritePreferences();

    showListName(ListNames::ListLabel(s.CurrentFileAbsolutePath, s.CurrentFileName, QStringLiteral("->")));
    App::state().SomeThingHasChanged = false;
    module.FileCryptageActif = module.CryptageActif;
    QuimbalModule::PutRecordsToList();
    module.AListIsOpen = true;
    QuimbalModule::DoUpdate();
}

void StampCryptedFile(const TPsw& listPassword)
{
    TPsw clear = listPassword;
    clear.ShowPsw();
    TPsw& current = *CryptModule::state().CurrentPassWord;
    current = clear;
    QuimbalModule::SetPassWord(current.Text());
    current.HidePsw();
}

Now FollowFile()
{
    const QString path = state().CurrentFileAbsolutePath;
    const bool isPrivate = QuimbalModule::state().FileCryptageActif;
    const TPsw& listPassword = *CryptModule::state().ListFilePassWord;
    FolderEntries::Stamp stamp;
    const WholeFiles::Reading file = WholeFiles::ReadWhole(path, ClassListFile::kMostFileBytes, &stamp);
    std::optional<ClassListChanges::Reading> now = readAgain(file);
    if (!now)
        return notOpening(file, isPrivate, listPassword);
    take(std::move(now->records));
    keepFound(path, isPrivate, listPassword, stamp);
    return Now::Opens;
}

Now ListNow(const QString& path, bool isPrivate, const TPsw& listPassword)
{
    const std::optional<FolderEntries::Stamp> looked = FolderEntries::LookedStamp(path);
    if (!looked)
        return Now::Unreadable;
    if (isLastFound(path, isPrivate, listPassword, *looked))
        return Now::Opens;
    FolderEntries::Stamp stamp;
    const WholeFiles::Reading file = WholeFiles::ReadWhole(path, ClassListFile::kMostFileBytes, &stamp);
    if (file.status != WholeFiles::Reading::Read || !readAs(file.bytes, isPrivate, listPassword))
        return notOpening(file, isPrivate, listPassword);
    keepFound(path, isPrivate, listPassword, stamp);
    return Now::Opens;
}

namespace {

// What storing a password came to under the lock, told once it is let go:
// written, or the refusal told to the pupil (none when the list could not
// be made into bytes).
struct Outcome {
    bool written = false;
    QString refusal;
};

// One store over the runs of its work under the lock (ClassListLock::Hold
// runs it again when its write found the lock lost): the pupil, by his
// place in the open records, which follow each file read; his password;
// whether a write of it took the list's name and no read since told that
// the file no longer holds his password (it landed: stored, unless a read
// tells otherwise).
struct Store {
    qsizetype record = -1;
    QString password;
    bool landed = false;
};

// True unless a read tells that the file now at the name of the lock held
// no longer holds the store's password for its pupil: the entry that took
// the place of a write right after its rename (a copy of it, another
// program's write that read it) kept the password, or could not be read
// (a run after the lock found lost looks again). The records and the pupil
// table then follow the file read.
bool storedInPlace(ClassListLock& lock, Store& store)
{
    const WholeFiles::Reading file = lock.Read(ClassListFile::kMostFileBytes);
    if (!file.Tells())
        return true;
    std::optional<ClassListChanges::Reading> now = readAgain(file);
    std::optional<qsizetype> pupil;
    if (now)
        pupil = ClassListChanges::Follow(ClassListChanges::Pupils(QuimbalModule::state().MyRecord), store.record,
                                         ClassListChanges::Pupils(now->records));
    store.landed = pupil && now->records[*pupil].Password() == store.password;
    if (!store.landed)
        return false;
    take(std::move(now->records));
    store.record = *pupil;
    return true;
}

// The list writer: writes the open list, where the store's pupil holds his
// password, over the file of the lock held, enciphered under the list
// password when it is private. Written too when another entry took the
// file's place right after its rename but holds the password. A write
// refused by the sticky bit of the list's folder names that folder, which
// the teacher is to change.
Outcome writeList(ClassListLock& lock, Store& store)
{
    const bool isPrivate = QuimbalModule::state().FileCryptageActif;
    if (isPrivate)
        StampCryptedFile(*CryptModule::state().ListFilePassWord);
    QByteArray bytes;
    try {
        bytes = ClassListFile::Write(QuimbalModule::state().MyRecord, isPrivate, ClassListFile::kExerciseCipher);
    } catch (const ClassLib::NilObjectError&) {
        return {};
    }
    const int code = lock.Write(bytes);
    // Either took the list's name.
    store.landed = code == 0 || code == FileErrors::NameTaken;
    if (code == 0 || (code == FileErrors::NameTaken && storedInPlace(lock, store)))
        return {true, {}};
    const QuimbalModule::State& module = QuimbalModule::state();
    if (code != FileErrors::AccessDenied)
        return {false, module.StrPswNotSaved};
    const QString folder = QDir::toNativeSeparators(QFileInfo(lock.ListPath()).absolutePath());
    switch (FileErrors::WhatRefuses(lock.ListPath(), true)) {
    case FileErrors::Refuser::StickyFolder: return {false, module.StrPswNotSavedSticky.arg(folder)};
    case FileErrors::Refuser::StickyOpenFolder: return {false, module.StrPswNotSavedStickyOpen.arg(folder)};
    default: return {false, module.StrPswNotSaved};
    }
}

// Stores the password under the lock held: the file read again, the pupil
// followed to his place in it, his password set and the list written. A
// password found there that is the very one a write of this store put
// there, before a run found the lock lost, is this store's: written; so is
// a write of it that landed, where the file cannot be read to tell
// otherwise.
Outcome storeLocked(ClassListLock& lock, Store& store)
{
    const QuimbalModule::State& module = QuimbalModule::state();
    const WholeFiles::Reading file = lock.Read(ClassListFile::kMostFileBytes);
    if (store.landed && !file.Tells())
        return {true, {}};
    if (file.status != WholeFiles::Reading::Read)
        return {false, module.StrPswNotSaved};
    std::optional<ClassListChanges::Reading> now = readAgain(file);
    if (!now)
        return {false, module.StrListNotReadable};
    const std::optional<qsizetype> pupil = ClassListChanges::Follow(ClassListChanges::Pupils(module.MyRecord),
                                                                    store.record,
                                                                    ClassListChanges::Pupils(now->records));
    if (!pupil)
        return {false, module.StrNoLongerInList};
    TRecord& found = now->records[*pupil];
    const bool held = !ClassListChanges::IsNoPassword(found.Password());
    const bool own = held && store.landed && found.Password() == store.password;
    if (!held) {
        found.Create();
        found.StudentPsw->Set(store.password);
    }
    take(std::move(now->records));
    store.record = *pupil;
    if (held)
        return {own, own ? QString() : module.StrPswAlreadyInList};
    return writeList(lock, store);
}

// The open list's file was written: its name is shown again.
void written(const QString& path)
{
    State& s = state();
    const QFileInfo info(path);
    s.CurrentFileAbsolutePath = info.absoluteFilePath();
    OpenRecentModule_200::AddRecent(s.CurrentFileAbsolutePath);
    s.CurrentFileName = ListNames::ListName(info.fileName(), QString::fromLatin1(ListNames::kListExtension));
    showListName(s.CurrentFileName);
    App::state().SomeThingHasChanged = false;
    QuimbalModule::DoUpdate();
}

} // namespace

bool StorePupilPassword(qsizetype record, const QString& password)
{
    const QString path = state().CurrentFileAbsolutePath;
    const Outcome outcome = [&] {
        const Widgets::WaitCursor busy;
        Store store{record, password};
        return ClassListLock::Hold(path, [&store](ClassListLock& lock) -> Outcome {
            // A write of it that landed, where the lock cannot be had again
            // to look, is stored.
            switch (lock.Taken()) {
            case ClassListLock::Status::Held:
            case ClassListLock::Status::NoLocks: return storeLocked(lock, store);
            case ClassListLock::Status::Busy:
                return store.landed ? Outcome{true, {}} : Outcome{false, QuimbalModule::state().StrListBusy};
            case ClassListLock::Status::Refused:
                return store.landed ? Outcome{true, {}} : Outcome{false, QuimbalModule::state().StrPswNotSaved};
            }
            return {};
        });
    }();
    if (!outcome.refusal.isEmpty())
        refuse(outcome.refusal);
    if (outcome.written)
        written(path);
    return outcome.written;
}

} // namespace PupilList

} // namespace exercise
