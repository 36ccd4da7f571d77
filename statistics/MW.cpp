#include "statistics/MW.h"

#include "core/ClassLib.h"
#include "core/SabirBasic.h"
#include "statistics/App.h"
#include "statistics/FolderScan.h"
#include "statistics/ListReading.h"
#include "statistics/MainMenuBar.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Pictures.h"
#include "statistics/Quit.h"
#include "statistics/Results.h"
#include "statistics/ResultsHeader.h"
#include "statistics/TableGeometry.h"
#include "statistics/TextFit.h"
#include "statistics/WReview.h"
#include "widgets/Widgets.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace statistics {

namespace {

// The layout's size and column widths; the hidden columns have none.
constexpr QSize kDesign(1144, 707);
constexpr int kColumnWidths[] = {140, 125, 125, 75, 75, 100, 95, 70, 0, 0};
static_assert(std::size(kColumnWidths) == ResultsRows::kCells, "a width for each column");
// Above and below the text of a row.
constexpr int kRowAir = 4;
const QColor kHelpBackground(0xFF, 0xF9, 0xD9);
constexpr int kHelpMargin = 2;

} // namespace

MW::MW(QWidget* parent) : ProgramWindow(&App::Event_CancelClose, parent)
{
    setupUi(this);
    setMenuBar(new MainMenuBar(this));
    // The design's size below the menu bar.
    resize(kDesign.width(), kDesign.height() + menuBar()->sizeHint().height());
    for (QWidget* w : centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        m_design.insert(w, w->geometry());
    QFont help = Widgets::SystemFont();
    help.setPixelSize(10);
    EFHelp->setFont(help);
    QPalette p = EFHelp->palette();
    p.setColor(QPalette::Base, kHelpBackground);
    p.setColor(QPalette::Text, Qt::black);
    EFHelp->setPalette(p);
    // Narrow margins: the six lines of the weak points' help fit the box whole.
    EFHelp->document()->setDocumentMargin(kHelpMargin);
    Canvas1->setPixmap(Pictures::Icon128());
    CnvsHelp->setPixmap(Pictures::IconeHelp24x24());
    PBExamine->hide();
    PBReading->hide();

    Order.setSourceModel(&Rows);
    Order.setDynamicSortFilter(true);
    LBResults->setHorizontalHeader(new ResultsHeader(LBResults));
    LBResults->setModel(&Order);
    QHeaderView* header = LBResults->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    LBResults->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as high as a line of text and a little air, as the design's list box has them.
    LBResults->verticalHeader()->setDefaultSectionSize(LBResults->fontMetrics().height() + kRowAir);
    for (int c = 0; c < ResultsRows::kCells; ++c) {
        LBResults->setColumnWidth(c, kColumnWidths[c]);
        LBResults->setColumnHidden(c, c >= ResultsRows::kVisibleCells);
    }
    LBResults->setSortingEnabled(true);
    connect(header, &QHeaderView::sectionResized, this, [this](int column) {
        if (column == ResultsRows::Date)
            FitDates();
    });
    // The column help follows the mouse over the rows and over the headings.
    // The heading row is a scroll area too: the moves over it go to its own
    // viewport, not to the header.
    for (QWidget* moves : {LBResults->viewport(), header->viewport()}) {
        moves->setMouseTracking(true);
        moves->installEventFilter(this);
    }
    CnvsHelp->installEventFilter(this);
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&Order, changed, this, &MW::DoResize);
    connect(&Order, &QAbstractItemModel::modelReset, this, &MW::DoResize);

    const int height = SabirBasic::state().PBHeight;
    for (QPushButton* b : {PBSelectList, PBExamine})
        if (height > 0)
            Widgets::SetHeight(b, height);
    connect(PBSelectList, &QPushButton::clicked, this, &MW::PBSelectList_Action);
    connect(PBExamine, &QPushButton::clicked, this, &MW::Examine);
    DoResize();
}

QList<int> MW::ColumnWidths() const
{
    QList<int> widths;
    for (int c = 0; c < ResultsRows::kCells; ++c)
        widths.append(LBResults->isColumnHidden(c) ? 0 : LBResults->columnWidth(c));
    return widths;
}

void MW::SetHeadings(const QStringList& headings) { Rows.SetHeadings(headings.mid(0, ResultsRows::kVisibleCells)); }

void MW::ClearRows()
{
    Rows.Clear();
    m_widestDate.clear();
    m_dateShapes.clear();
    PBExamine->hide();
    PBExamine->setEnabled(false);
    ExamineIndex = -1;
}

int MW::DateWidth(const QFontMetrics& metrics, const QString& date)
{
    // Where the ten digits are equally wide, dates that differ only in their
    // digits are equally wide: each shape (its digits as "0") is measured once.
    if (m_dateShapeFont != LBResults->font()) {
        m_dateShapeFont = LBResults->font();
        m_dateShapes.clear();
        const int zero = metrics.horizontalAdvance(QLatin1Char('0'));
        m_digitsEven = true;
        for (char digit = '1'; digit <= '9'; ++digit)
            m_digitsEven = m_digitsEven && metrics.horizontalAdvance(QLatin1Char(digit)) == zero;
    }
    if (!m_digitsEven)
        return metrics.horizontalAdvance(date);
    QString shape = date;
    for (QChar& c : shape)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    auto found = m_dateShapes.constFind(shape);
    if (found == m_dateShapes.constEnd())
        found = m_dateShapes.insert(shape, metrics.horizontalAdvance(date));
    return *found;
}

void MW::AddRows(const QList<ResultsModel::Held>& rows)
{
    const QFontMetrics metrics(LBResults->font());
    int widest = DateWidth(metrics, m_widestDate);
    for (const ResultsModel::Held& row : rows) {
        const QString date = ResultsModel::Cell(row, ResultsRows::Date);
        const int width = DateWidth(metrics, date);
        if (width > widest) {
            widest = width;
            m_widestDate = date;
        }
    }
    FitDates();
    Rows.Append(rows);
}

void MW::ReadingOrder()
{
    PBExamine->hide();
    PBExamine->setEnabled(false);
    ExamineIndex = -1;
    LBResults->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // As rows made anew: none selected, no cell current. Set through the
    // view, the table keeps no cell current when it gets the focus back.
    LBResults->setCurrentIndex(QModelIndex());
    LBResults->clearSelection();
    LBResults->scrollToTop();
    FitDates();
}

int MW::CellTextWidth(int column) const
{
    // The item view's margins either side of a cell's text, and the grid line.
    const int margin = LBResults->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LBResults) + 1;
    return LBResults->columnWidth(column) - 2 * margin - (LBResults->showGrid() ? 1 : 0);
}

void MW::FitDates()
{
    Rows.SetDateFont(TextFit::Fitted(m_widestDate, LBResults->font(), CellTextWidth(ResultsRows::Date)));
}

void MW::SetReading(bool reading, int done, int total)
{
    PBSelectList->setEnabled(!reading);
    if (reading) {
        PBExamine->hide();
        PBExamine->setEnabled(false);
        // Painted with the window's next repaint, not at once.
        PBReading->setUpdatesEnabled(false);
        PBReading->setRange(0, qMax(total, 1));
        PBReading->setValue(done);
        PBReading->setUpdatesEnabled(true);
    }
    PBReading->setVisible(reading);
}

int MW::ScrollBarRoom() const { return LBResults->verticalScrollBar()->sizeHint().width(); }

void MW::DoResize()
{
    // The vertical scroll bar of rows taller than the table takes its room
    // beside the columns, which so stay whole without a horizontal scroll bar.
    const int rowsRoom = LBResults->height() - LBResults->horizontalHeader()->sizeHint().height()
                         - 2 * LBResults->frameWidth();
    const bool scrolls = LBResults->verticalHeader()->length() > rowsRoom;
    LBResults->resize(TableGeometry::TableWidth(width(), EFHelp->width(), LBWidthMax + (scrolls ? ScrollBarRoom() : 0)),
                      LBResults->height());
}

int MW::RowOfSeries(qint32 series) const
{
    for (int r = 0; r < Order.rowCount(); ++r)
        if (Order.index(r, 0).data(ResultsModel::SeriesIndex).toInt() == series)
            return r;
    return -1;
}

QString MW::Cell(int row, int column) const { return Order.index(row, column).data().toString(); }

void MW::Examine()
{
    if (FolderScan::Running())
        return;
    const int row = RowOfSeries(ExamineIndex);
    const QList<QByteArray>& series = Results::state().Exercice;
    if (row < 0 || ExamineIndex < 0 || ExamineIndex >= series.size() || Cell(row, ResultsRows::Operations).isEmpty())
        return;
    const qint32 count = ClassLib::ToInt32(ClassLib::Val(Cell(row, ResultsRows::Operations)));
    WReview::Instance().Review(count, QString::fromUtf8(series[ExamineIndex]),
                               Cell(row, ResultsRows::FirstName) + QLatin1Char(' ') + Cell(row, ResultsRows::Name));
}

void MW::PBSelectList_Action() { ListReading::OpenBinList(); }

void MW::ShowHelpText(const QString& text)
{
    EFHelp->setPlainText(text);
    QTextCursor all = EFHelp->textCursor();
    all.select(QTextCursor::Document);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centre);
}

void MW::ColumnHelp(int x)
{
    // The rows and the headings scroll together, by the header's offset in
    // pixels (the scroll bar may count columns).
    const int left = LBResults->horizontalHeader()->offset();
    const std::optional<int> k = TableGeometry::ColumnAt(x + left, ColumnWidths(), ResultsRows::kVisibleCells);
    if (!k)
        return;
    const PendraquolixModule::State& t = PendraquolixModule::state();
    ShowHelpText(t.StrColumn + QLatin1Char(' ') + QString::number(*k) + QLatin1Char('\n')
                 + t.HelpCololumn[size_t(*k - 1)]);
}

void MW::Pressed(const QPoint& at)
{
    PBExamine->hide();
    PBExamine->setEnabled(false);
    const QModelIndex cell = LBResults->indexAt(at);
    if (!cell.isValid() || FolderScan::Running())
        return;
    ExamineIndex = cell.data(ResultsModel::SeriesIndex).toInt();
    PBExamine->show();
    PBExamine->setEnabled(true);
}

bool MW::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == LBResults->viewport() || watched == LBResults->horizontalHeader()->viewport()) {
        switch (e->type()) {
        case QEvent::MouseMove: ColumnHelp(static_cast<QMouseEvent*>(e)->position().toPoint().x()); break;
        case QEvent::Leave: EFHelp->clear(); break;
        default: break;
        }
    }
    if (watched == LBResults->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            Pressed(static_cast<QMouseEvent*>(e)->position().toPoint());
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            if (LBResults->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).isValid())
                Examine();
        }
    }
    if (watched == CnvsHelp && e->type() == QEvent::MouseButtonPress)
        Shell::ShowHelp();
    return QMainWindow::eventFilter(watched, e);
}

void MW::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FollowEdges();
    DoResize();
}

void MW::FollowEdges()
{
    const int right = centralWidget()->width() - kDesign.width();
    const int bottom = centralWidget()->height() - kDesign.height();
    for (auto at = m_design.constBegin(); at != m_design.constEnd(); ++at) {
        QWidget* w = at.key();
        const QRect& r = at.value();
        if (w == LBResults)
            w->resize(w->width(), r.height() + bottom);
        else if (w == STListName)
            w->setGeometry(r.x(), r.y() + bottom, r.width() + right, r.height());
        else
            w->move(r.x() + right, r.y());
    }
}

} // namespace statistics
