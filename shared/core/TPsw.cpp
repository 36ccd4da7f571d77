#include "core/TPsw.h"

#include "core/ProgramModule.h"
#include "core/PswModule.h"
#include "core/TextEncoding.h"

void TPsw::HidePsw()
{
    if (!Hidden)
        PswModule::HidePsw(Str);
    Hidden = true;
}

void TPsw::ShowPsw()
{
    if (Hidden)
        PswModule::ShowPsw(Str);
    Hidden = false;
}

QString TPsw::Text() const { return StoredEncoding().decode(Str); }

void TPsw::SetText(const QString& text) { Str = StoredEncoding().encode(text); }
