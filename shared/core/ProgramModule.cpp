#include "core/ProgramModule.h"

#include "core/ClassLib.h"
#include "core/TextEncoding.h"

#include <QCoreApplication>

namespace {
ProgramModule* installed = nullptr;
}

ProgramModule& Program()
{
    if (!installed)
        throw ClassLib::NilObjectError("no program module installed");
    return *installed;
}

ProgramModule* InstalledProgram() { return installed; }

ProgramModule* InstallProgram(ProgramModule* module)
{
    ProgramModule* old = installed;
    installed = module;
    return old;
}

const TextEncoding& StoredEncoding()
{
    const TextEncoding* te = installed ? installed->TE() : nullptr;
    return te ? *te : TextEncoding::macRoman();
}

QString ProgramModule::ExecutableFile() const { return QCoreApplication::applicationFilePath(); }
