/*
 * Resets all library state before any member is built and again on destruction; the body sets the
 * language and empty passwords once every member exists.
 */
#include "testsupport/LibraryFixture.h"

#include "core/CryptModule.h"

LibraryFixture::Reset::Reset() { ResetAll(); }

LibraryFixture::LibraryFixture(int langage)
{
    ApplyLangage(langage);
    CryptModule::ResetPasswords();
}

LibraryFixture::~LibraryFixture() { ResetAll(); }
