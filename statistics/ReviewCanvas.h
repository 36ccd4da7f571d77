#pragma once
// The review window's graph: the grid and the segments of the running mark
// that it was last given, drawn again at every repaint. The arrow keys and
// the tab key step through the operations while it has the focus, which its
// ring shows.
#include <QLine>
#include <QList>
#include <QWidget>

namespace statistics {

class ReviewCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ReviewCanvas(QWidget* parent = nullptr);

    // The grid's vertical and horizontal lines and the graph's segments.
    void SetGraph(const QList<int>& columns, const QList<int>& rows, const QList<QLine>& segments);

signals:
    // Up, right or tab: the next operation; down or left: the previous one.
    void StepForward();
    void StepBack();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QList<int> m_columns;
    QList<int> m_rows;
    QList<QLine> m_segments;
};

} // namespace statistics
