#pragma once
// Up and down arrows that step a value: a press on the upper half emits Up,
// on the lower half Down. Takes no focus.
#include <QWidget>

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {13, 23}; }

signals:
    void Up();
    void Down();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};
