#pragma once
// The progress graph of the main window: an empty grid of one column per
// operation of the series and one row per point of the mark out of 20, and
// one red segment per settled operation. The segments of the series are
// kept, so that a repaint draws them again.
#include "exercise/Series.h"

#include <QList>
#include <QWidget>

namespace exercise {

class ProgressGraph : public QWidget {
    Q_OBJECT
public:
    explicit ProgressGraph(QWidget* parent = nullptr);

    // The empty grid for a series of columns operations.
    void InitCanvas(qint32 columns);
    // The segment of a settled operation.
    void AddSegment(const Series::Step& step);

    qint32 Columns() const { return m_columns; }
    const QList<Series::Step>& Steps() const { return m_steps; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    qint32 m_columns = 1;
    QList<Series::Step> m_steps;
};

} // namespace exercise
