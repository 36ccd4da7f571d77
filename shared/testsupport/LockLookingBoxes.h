#pragma once
// Scripted boxes (MessageBoxes::Script) that look, as each box or dialog is
// shown, whether another program could take the lock of a class list file
// then: a box shown while the lock is held keeps every other program from
// writing the list for as long as it stays open.
#include "widgets/MessageBox.h"

class LockLookingBoxes : public MessageBoxes::Script {
public:
    explicit LockLookingBoxes(const QString& listPath);

    int show(const QString& text, int flags, const QString& title) override;
    int dialog(const MessageBoxes::DialogContent& content) override;

    // For each box and dialog shown, in order: whether the lock was free.
    QList<bool> lockFree;

private:
    void look();
    QString m_listPath;
};
