/*
 * The out-of-line members of ShellProgram, each reaching the program through its parts.
 */
#include "services/ShellProgram.h"

#include <QWidget>

QString ShellProgram::PictureFile(ProgramPicture picture) const
{
    const char* name = parts.own.pictures[size_t(picture)];
    // A null name in own.pictures gives an empty path rather than a call to picturePath.
    return name ? parts.picturePath(QString::fromLatin1(name)) : QString();
}

void ShellProgram::ShowMainWindow() { parts.mainWindow().show(); }

void ShellProgram::GetNetworkInterface()
{
    parts.app.Network = NetworkData::GetNetworkInterface(parts.own.networkRule, parts.own.offline);
}
