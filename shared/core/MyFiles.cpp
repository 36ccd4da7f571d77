#include "core/MyFiles.h"

#include "core/ClassLib.h"
#include "core/SabirBasic.h"

namespace {
// The text that names each type in the file dialogs.
struct ShownName {
    const char* type;
    QString SabirBasic::State::*text;
};
const ShownName kShownNames[] = {
    {"MyBinFiles", &SabirBasic::State::StrClassListFiles},
    {"MyTextFiles", &SabirBasic::State::StrCsvFiles},
    {"MySecFiles", &SabirBasic::State::StrResultFiles},
    {"MyOpenFiles", &SabirBasic::State::StrResultFiles},
};
} // namespace

QString FileType::Filter() const
{
    QString shown = Name;
    for (const ShownName& n : kShownNames)
        if (Name == QLatin1String(n.type) && !(SabirBasic::state().*n.text).isEmpty())
            shown = SabirBasic::state().*n.text;
    return QStringLiteral("%1 (*%2)").arg(shown, Extension);
}

bool FileType::Matches(const QString& path) const { return path.endsWith(Extension, Qt::CaseInsensitive); }

namespace MyFiles {

namespace {
const FileType& existing(const std::optional<FileType>& type)
{
    if (!type)
        throw ClassLib::NilObjectError("file type not made by this program");
    return *type;
}
} // namespace

void _Initialize(Set set)
{
    State& s = state();
    s = State();
    s.pBin = FileType{"MyBinFiles", ".orv", "TQ5M", "TQ5M", "application/x-koravendel-classlist"};
    s.pCSV = FileType{"MyTextFiles", ".csv", "", "", "text/csv"};
    if (set == Set::ClassListProgram)
        return;
    s.pSec = FileType{"MySecFiles", ".sec", "", "", "application/x-koravendel-results"};
    s.pTxt = FileType{"MyOpenFiles", ".sec", "", "", "application/x-koravendel-results"};
}

const FileType& Bin() { return existing(state().pBin); }
const FileType& CSV() { return existing(state().pCSV); }
const FileType& Sec() { return existing(state().pSec); }
const FileType& Txt() { return existing(state().pTxt); }

} // namespace MyFiles
