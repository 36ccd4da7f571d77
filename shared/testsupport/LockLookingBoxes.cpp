/*
 * Before each scripted box or dialog answers, records whether a fresh lock on the list file
 * reports Held, then lets the script give its answer.
 */
#include "testsupport/LockLookingBoxes.h"

#include "core/ClassListLock.h"

LockLookingBoxes::LockLookingBoxes(const QString& listPath) : m_listPath(listPath) {}

int LockLookingBoxes::show(const QString& text, int flags, const QString& title)
{
    look();
    return Script::show(text, flags, title);
}

int LockLookingBoxes::dialog(const MessageBoxes::DialogContent& content)
{
    look();
    return Script::dialog(content);
}

void LockLookingBoxes::look() { lockFree << (ClassListLock(m_listPath, 0).Taken() == ClassListLock::Status::Held); }
