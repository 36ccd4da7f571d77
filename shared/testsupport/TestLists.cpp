#include "TestLists.h"

#include "ClassListFile.h"
#include "CryptModule.h"
#include "TestSupport.h"

#include <QFileInfo>

QString MakeList(const QString& path, const QList<Pupil>& pupils, const QString& password)
{
    QList<TRecord> records;
    for (const Pupil& p : pupils)
        records.append(TRecord::Make(p.name, p.firstName, p.psw));
    QByteArray bytes;
    {
        CryptModule::KeySnapshot keep;
        if (!password.isEmpty())
            CryptModule::KeyCiphers(password);
        bytes = ClassListFile::Write(records, !password.isEmpty());
    }
    WriteFile(path, bytes);
    return QFileInfo(path).absoluteFilePath();
}
