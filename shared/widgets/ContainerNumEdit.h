#pragma once
// A numeric entry box: a title, a numeric field, up and down arrows that step
// the value, and a unit label, laid out from their texts in one of two
// arrangements (0: title above the row; 1: everything on one row). Every
// value change of the field is signalled with the field's EditID, for the
// preferences dialog that holds the box.
#include <QWidget>
#include <memory>

class EditNum;
class UpDownArrows;
class QLabel;

namespace Ui {
class ContainerNumEdit;
}

class ContainerNumEdit : public QWidget {
    Q_OBJECT
public:
    explicit ContainerNumEdit(QWidget* parent = nullptr);
    ~ContainerNumEdit() override;

    EditNum* EF() const;
    UpDownArrows* UpDownArrows1() const;
    QLabel* CTTitle() const;
    QLabel* CTUnit() const;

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

    std::unique_ptr<Ui::ContainerNumEdit> ui;
    bool m_resizing = false;
};
