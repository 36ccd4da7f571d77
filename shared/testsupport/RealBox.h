#pragma once
// While it lives, message boxes are the real ones: the next box shown is
// saved as a picture (Snapshot), its texts and the caption of its default
// button are kept, and Return presses that button, as a user in a hurry would.
#include "widgets/MessageBox.h"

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
    QStringList captions;

private:
    void look();
    QString m_pictureName;
    QTimer m_timer;
    MessageBoxes::Presenter* m_previous;
};
