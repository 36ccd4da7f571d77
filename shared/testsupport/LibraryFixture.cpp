#include "LibraryFixture.h"

#include "CryptModule.h"

LibraryFixture::Reset::Reset()
{
    ResetAll();
}

LibraryFixture::LibraryFixture(int langage)
{
    ApplyLangage(langage);
    CryptModule::ResetPasswords();
}

LibraryFixture::~LibraryFixture()
{
    ResetAll();
}
