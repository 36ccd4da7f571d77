/*
 * Sets MessageBoxes' presenter to null for its lifetime and polls every 10 ms for the active modal
 * message box, which it answers with Return. The destructor puts back the presenter that the
 * constructor replaced.
 */
#include "testsupport/RealBox.h"

#include "testsupport/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

RealBox::RealBox(const QString& pictureName)
    : m_pictureName(pictureName), m_previous(MessageBoxes::setPresenter(nullptr))
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start();
}

RealBox::~RealBox() { MessageBoxes::setPresenter(m_previous); }

void RealBox::look()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Having no box, or a box not yet visible, makes the tick do nothing; the next tick tries
    // again.
    if (!box || !box->isVisible())
        return;
    texts << box->text();
    // Only the first box's details and picture are kept; later boxes add only their text to texts.
    if (!seen) {
        seen = true;
        title = box->windowTitle();
        icon = box->icon();
        text = box->text();
        explanation = box->informativeText();
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
        Snapshot(box, m_pictureName);
    }
    QTest::keyClick(box, Qt::Key_Return);
}
