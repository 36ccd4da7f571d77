// Reading and writing the open list's class list file: open, merge, save,
// save as, and the questions around them.
#include "ListDocument.h"

#include "AListModule.h"
#include "App.h"
#include "ClassLib.h"
#include "ClassListFile.h"
#include "CryptModule.h"
#include "Dialogs.h"
#include "MessageBox.h"
#include "MyFiles.h"
#include "OpenRecentModule_200.h"
#include "PswDlg.h"
#include "SabirBasic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTableWidget>
#include <new>
#include <optional>

namespace ListDocument {

namespace {

constexpr char kOrv[] = ".orv";

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The display name up to, not including, the first occurrence of extension.
QString nameBefore(const QString& name, const QString& extension)
{
    const qsizetype at = extension.isEmpty() ? -1 : name.indexOf(extension);
    return at < 0 ? name : name.left(at);
}

void setHidden(TPsw& holder, const QString& password)
{
    holder = TPsw();
    holder.SetText(password);
    holder.HidePsw();
}

// Asks passwords until one opens the marker field; every try is tested
// without touching the open list's password, privacy or key.
bool askPassword(ClassListFile::Reader& reader, const QString& name, QString& typed)
{
    const CryptModule::State& c = CryptModule::state();
    TPsw& current = *c.CurrentPassWord;
    const TPsw held = current;
    for (int tries = 1;; ++tries) {
        if (!DoGetPsw(name)) {
            current = held;
            return false;
        }
        typed = current.Text();
        current = held;
        if (reader.TryPassword(typed))
            return true;
        const QString& title = AListModule::state().StrError;
        if (tries == 3) {
            MsgBox(c.StrInvPsw, 48, title);
            return false;
        }
        if (MsgBox(tries == 1 ? c.StrBadPsw : c.StrBadPswLastChance, 52, title) != MessageBoxes::YesPressed)
            return false;
    }
}

// What a read found: the pupils, whether the file is private and the password
// that opened it.
struct FileList {
    QList<TRecord> records;
    bool isPrivate = false;
    QString password;
};

// Reads a class list file whole. Nothing when the file was refused (the
// reason shown) or its password was not given; the ciphers then keep the key
// they held, and a private file's key replaces it only when the whole file was
// read. A file too large for memory, or with more pupils than room, is a read
// error.
std::optional<FileList> readList(const QString& file, const QString& name, qsizetype room)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        App::AfficheFileError(name, App::FileErrorCode(in, false));
        return std::nullopt;
    }
    try {
        ClassListFile::Reader reader(in.readAll());
        in.close();
        switch (reader.ReadHeader()) {
        case ClassListFile::Reader::WrongFormat:
            MsgBox(AListModule::state().StrWrongFileFormat, 48, SabirBasic::state().ReadFileError);
            return std::nullopt;
        case ClassListFile::Reader::Damaged: ReadError(name); return std::nullopt;
        case ClassListFile::Reader::Ok: break;
        }
        FileList found;
        found.isPrivate = reader.IsPrivate();
        std::optional<CryptModule::KeySnapshot> heldKey;
        if (found.isPrivate) {
            heldKey.emplace();
            if (reader.ReadMarker() != ClassListFile::Reader::Ok) {
                ReadError(name);
                return std::nullopt;
            }
            if (!askPassword(reader, name, found.password))
                return std::nullopt;
        }
        if (reader.ReadRecords(found.records) != ClassListFile::Reader::Ok || found.records.size() > room) {
            ReadError(name);
            return std::nullopt;
        }
        if (heldKey)
            heldKey->Keep();
        return found;
    } catch (const std::bad_alloc&) {
        ReadError(name);
        return std::nullopt;
    }
}

// A folder level of Save As that cannot be had is reported by its name.
bool level(bool found, const QString& parent, const QString& name)
{
    if (!found)
        App::AfficheFileError(name, !AListModule::IsFolderName(name) ? 105 : QFileInfo(parent).isDir() ? 102 : 100);
    return found;
}

} // namespace

void ReadError(const QString& name)
{
    const SabirBasic::State& t = SabirBasic::state();
    MsgBox(name + QStringLiteral(": ") + t.ReadFileError, 48, t.Warning + QStringLiteral(" !"));
}

bool SaveBinData(const QString& file)
{
    AListModule::State& list = AListModule::state();
    QByteArray bytes;
    try {
        bytes = ClassListFile::Write(list.MyRecord, list.CryptageActif);
    } catch (const ClassLib::NilObjectError&) {
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        App::AfficheFileError(displayName(file), App::FileErrorCode(out, true));
        return false;
    }
    State& doc = state();
    doc.CurrentFileAbsolutePath = QFileInfo(file).absoluteFilePath();
    OpenRecentModule_200::AddRecent(doc.CurrentFileAbsolutePath);
    doc.CurrentFileName = nameBefore(displayName(file), QString::fromLatin1(kOrv));
    doc.STListName = doc.CurrentFileName;
    App::state().SomeThingHasChanged = false;
    AListModule::DoUpdate();
    return true;
}

void ReadBinData(const QString& file)
{
    State& doc = state();
    AListModule::State& list = AListModule::state();
    CryptModule::State& c = CryptModule::state();
    App::CacheSplashScreen();
    const QString name = displayName(file);
    if (name.indexOf(QLatin1String(kOrv), 1) > 0)
        doc.Extension = QString::fromLatin1(kOrv);

    // A merge may bring the list up to the most pupils a list holds.
    const bool merging = list.Merge;
    std::optional<FileList> found =
        readList(file, name, ClassListFile::kMostPupils - (merging ? list.MyRecord.size() : 0));
    if (!found)
        return;

    const QString path = QFileInfo(file).absoluteFilePath();
    if (merging)
        list.MyRecord.append(found->records);
    else
        list.MyRecord = std::move(found->records);
    list.NbrRecords = qint32(list.MyRecord.size());

    if (!found->isPrivate) {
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
        setHidden(*c.MergePassWord, found->password);
        setHidden(*c.CurrentPassWord, found->password);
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
}

bool DoGetPsw(const QString& fileName)
{
    PswDlg& dlg = PswDlg::Instance();
    TPsw& current = *CryptModule::state().CurrentPassWord;
    dlg.IsOk = false;
    dlg.PassWordNeeded = false;
    dlg.setWindowTitle(CryptModule::state().StrPswRequest);
    dlg.Mode = PswDlg::AskMode;
    current.ShowPsw();
    dlg.ThePsw = current.Text();
    current.HidePsw();
    dlg.Init();
    dlg.SilentMode = true;
    dlg.ShowFileName(fileName, true);
    dlg.ShowModal();
    const bool ok = dlg.IsOk;
    if (ok) {
        current = TPsw();
        current.SetText(dlg.ThePsw);
    }
    dlg.ShowFileName(QStringLiteral(" "), false);
    return ok;
}

void OpenBin()
{
    if (!AListModule::state().Merge && !SaveIfChanged())
        return;
    const QString file = FileDialogs::GetOpenFile(QString(), QString(), MyFiles::Bin().Filter());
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

void MergeList()
{
    merging(OpenBin);
}

void MergeFile(const QString& file)
{
    merging([&file] { ReadBinData(file); });
}

bool SaveIfChanged()
{
    if (!App::state().SomeThingHasChanged || AListModule::state().Listbox1->rowCount() == 0)
        return true;
    const SabirBasic::State& t = SabirBasic::state();
    switch (MsgBox(t.LastWarningBeforeLiving, 51, t.Warning + QStringLiteral("!"))) {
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
    const QString suggested =
        (doc.CurrentFileAbsolutePath.isEmpty() ? doc.STListName : doc.CurrentFileName) + QLatin1String(kOrv);
    const QString file = FileDialogs::GetSaveFile(list.StrSaveAction, list.StrSaveLocation,
                                                  QDir(folder).filePath(suggested), MyFiles::Bin().Filter());
    return !file.isEmpty() && SaveBinData(file);
}

bool SaveBin()
{
    return SaveBinData(state().CurrentFileAbsolutePath);
}

bool Save()
{
    return state().CurrentFileAbsolutePath.isEmpty() ? SaveAsBin() : SaveBin();
}

} // namespace ListDocument
