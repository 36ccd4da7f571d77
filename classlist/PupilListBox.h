#pragma once
// The main window's pupil table: four columns whose widths pass the table's
// own width, so that the pupil password column (the last) lies out of sight.
// It never scrolls sideways: no horizontal scroll bar, and neither keys,
// clicks nor the wheel move the columns. Rows of pupils who have a password
// (any password cell but "-") are drawn in blue, and a row is drawn again
// whole as soon as its password cell changes; the grid has dotted horizontal
// and solid vertical lines. A selected row is drawn whole, the current cell
// no differently from the others.
#include <QTableWidget>

namespace classlist {

class PupilListBox : public QTableWidget {
    Q_OBJECT
public:
    explicit PupilListBox(QWidget* parent = nullptr);

    // The text colour of a pupil with a password.
    static QColor PasswordColor();

signals:
    // Any double click in the table, over a row or not.
    void DoubleClick();

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void updateGeometries() override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

} // namespace classlist
