#pragma once
// While it lives, message boxes are the real ones, each answered by Return,
// which presses its default button, as a user in a hurry would: the first box
// shown is saved as a picture (Snapshot), its icon, texts and the caption of
// its default button are kept, and the text of every box is counted.
#include "widgets/MessageBox.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class RealBox {
public:
    explicit RealBox(const QString& pictureName);
    ~RealBox();
    RealBox(const RealBox&) = delete;
    RealBox& operator=(const RealBox&) = delete;

    bool seen = false;
    QString title, text, explanation, defaultCaption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    // The texts of the boxes answered, in order.
    QStringList texts;

private:
    void look();
    QString m_pictureName;
    QTimer m_timer;
    MessageBoxes::Presenter* m_previous;
};
