#pragma once
// The statistics main window: the results table of the open class list (one
// row per series; a heading click sorts it), the button that asks for a
// class list, the button that reviews the row clicked, the column help under
// the mouse, the help icon, the program picture, the progress of a folder
// being read and the place and name of the open list. One window
// (Instance()), created hidden on first use and kept until quit; its close
// box quits the program (ProgramWindow.h, Quit.h).
#include "statistics/ResultsModel.h"
#include "statistics/ResultsRows.h"
#include "statistics/ResultsSort.h"
#include "ui_MW.h"
#include "widgets/OneWindow.h"
#include "widgets/ProgramWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QStringList>

namespace statistics {

class MW : public ProgramWindow, public OneWindow<MW>, public Ui::MW {
    Q_OBJECT
    friend class OneWindow<MW>;

public:
    // The series index of the row last clicked, or -1 for none.
    qint32 ExamineIndex = -1;
    // The sum of the table's column widths and its frame: the widest the
    // table grows without its vertical scroll bar.
    qint32 LBWidthMax = 0;
    // The rows shown, and the order they are shown in.
    ResultsModel Rows;
    ResultsSort Order;

    // The column widths of the layout (hidden columns 0).
    QList<int> ColumnWidths() const;
    // The headings of the visible columns.
    void SetHeadings(const QStringList& headings);
    // Empties the table; the Examine button goes with the rows.
    void ClearRows();
    // Adds rows at the end, in one step, keeping the order the user sorted by.
    void AddRows(const QList<ResultsModel::Held>& rows);
    // The rows in reading order again, from the top, none chosen or selected.
    void ReadingOrder();
    // The width a cell's text has in a column.
    int CellTextWidth(int column) const;
    // While a folder is read the commands are off and its progress shows.
    void SetReading(bool reading, int done, int total);
    // The width the table's vertical scroll bar takes when it shows.
    int ScrollBarRoom() const;
    // The table's width from the window's: as wide as its columns, and its
    // scroll bar when it shows, within the window.
    void DoResize();
    // Reviews the series of the row last clicked, when it has one to review.
    void Examine();
    void PBSelectList_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit MW(QWidget* parent = nullptr);
    ~MW() override = default;

    void ShowHelpText(const QString& text);
    // The help of the column at x in the table's viewport or its heading
    // row's, which begin at the same place; nothing changes between columns.
    void ColumnHelp(int x);
    void Pressed(const QPoint& at);
    // The row shown whose series index is series, or -1.
    int RowOfSeries(qint32 series) const;
    // The text of a cell of a row shown.
    QString Cell(int row, int column) const;
    // Places the controls by the edges they keep their distance to: the
    // table stretches down, the list label right and down, the rest follows
    // the right edge.
    void FollowEdges();
    // The dates in the size at which the widest reads whole in its column.
    void FitDates();

    // The controls' places in the layout.
    QHash<QWidget*, QRect> m_design;
    // The width of a date in the table's font, each shape measured once.
    int DateWidth(const QFontMetrics& metrics, const QString& date);

    // The widest date text of the rows shown.
    QString m_widestDate;
    // The widths of the dates' shapes measured, in the font they were measured in.
    QHash<QString, int> m_dateShapes;
    QFont m_dateShapeFont;
    bool m_digitsEven = false;
};

} // namespace statistics
