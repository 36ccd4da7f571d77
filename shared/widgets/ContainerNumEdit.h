#pragma once
// A numeric entry box: a title, a numeric field, up and down arrows that step
// the value, and a unit label, laid out from their texts in one of two
// arrangements (0: title above the row; 1: everything on one row). Every
// value change of the field is signalled with the field's EditID, for the
// preferences dialog that holds the box.
#include "ui_ContainerNumEdit.h"

#include <QWidget>

class ContainerNumEdit : public QWidget, public Ui::ContainerNumEdit {
    Q_OBJECT
public:
    explicit ContainerNumEdit(QWidget* parent = nullptr);

    qint32 TextAlignment = 0;
    qint32 TextFieldWidth = 90;
    qint32 Layout = 0;
    bool PaintRect = false;

    void Resize();

signals:
    // The field's value changed (typed or stepped); id is its EditID.
    void ValueChanged(qint32 id);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void EF_ValueChange();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();

    bool m_resizing = false;
};
