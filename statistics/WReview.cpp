/*
 * Shows one series of results records in a modal dialog, one operation at a time, over a graph of
 * the running mark. Review loads the series' records, clamps the operation count to them and
 * starts at operation 1. ShowExec places the marker, fills the labels from ReviewGraph::Describe
 * and redraws the graph through DrawScores. The Next and Previous buttons and the canvas's step
 * signals move CurIndex within 1 to max(NbrOps, 1) and call ShowExec again, and each window
 * activation goes back to the first operation.
 */
#include "statistics/WReview.h"

#include "core/SabirBasic.h"
#include "statistics/PendraquolixModule.h"
#include "statistics/Pictures.h"
#include "statistics/ResultsRows.h"
#include "statistics/ReviewGraph.h"
#include "statistics/TextFit.h"
#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

#include <algorithm>

namespace statistics {

namespace {
const QColor kGood(0x00, 0x00, 0xFF);
const QColor kBad(0xFF, 0x00, 0x00);
const QColor kText(0x00, 0x00, 0x00);

// Changes only the window-text colour of the label's palette, which is how the answer shows blue
// for a good verdict and red for a bad one.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}
} // namespace

WReview::WReview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    // Holds the dialog at the size the form gives it, so it cannot be resized.
    setFixedSize(size());
    setModal(true);
    OvalIndex->setStyleSheet(QStringLiteral("background: #FF0000; border: 1px solid #FF0000; border-radius: 5px;"));
    setTextColour(STQuestion, kText);
    setTextColour(STFullName, kText);
    Canvas1->setPixmap(Pictures::Quimbalestradon32x32());
    Canvas2->setPixmap(Pictures::Quimbalestradon32x32());
    const int height = SabirBasic::state().PBHeight;
    // A PBHeight of zero or less leaves the buttons at the form's own height.
    for (QPushButton* b : {PBPrevious, PBOk, PBNext})
        if (height > 0)
            Widgets::SetHeight(b, height);
    connect(PBOk, &QPushButton::clicked, this, &QDialog::hide);
    connect(PBNext, &QPushButton::clicked, this, &WReview::PBNext_Action);
    connect(PBPrevious, &QPushButton::clicked, this, &WReview::PBPrevious_Action);
    connect(Cnvs, &ReviewCanvas::StepForward, this, &WReview::PBNext_Action);
    connect(Cnvs, &ReviewCanvas::StepBack, this, &WReview::PBPrevious_Action);
}

void WReview::Review(qint32 nbrOps, const QString& exercice, const QString& fullName)
{
    Exercice = exercice;
    m_records = ResultsRows::Records(exercice);
    // A negative count becomes 0, and a count past the records becomes their number: 12 asked of
    // 10 records gives 10.
    NbrOps = std::clamp(nbrOps, 0, qint32(m_records.size()));
    FullName = fullName;
    CurIndex = 1;
    ShowExec(CurIndex);
    Cnvs->setFocus();
    ModalDialogs::RunModal(*this);
}

void WReview::ShowExec(qint32 n)
{
    OvalIndex->move(ReviewGraph::MarkerLeft(n, NbrOps, Cnvs->x(), Cnvs->width(), OvalIndex->width()), OvalIndex->y());
    // With no operations the marker is hidden, though it is still moved.
    OvalIndex->setVisible(NbrOps > 0);
    const PendraquolixModule::State& t = PendraquolixModule::state();
    const ReviewGraph::Operation op = ReviewGraph::Describe(m_records, n, FullName,
                                                            {t.StrQuestion, t.StrNumberOfEssais, t.StrGood, t.StrBad});
    STQuestion->setText(op.question);
    STAnswer->setText(op.answer);
    setTextColour(STAnswer, op.good ? kGood : kBad);
    // A long name with its operation and tries reads whole, smaller.
    STFullName->setFont(TextFit::Fitted(op.fullName, font(), STFullName->contentsRect().width()));
    STFullName->setText(op.fullName);
    DrawScores();
}

void WReview::DrawScores()
{
    const int w = Cnvs->width();
    const int h = Cnvs->height();
    Cnvs->SetGraph(ReviewGraph::VerticalLines(NbrOps, w), ReviewGraph::HorizontalLines(h),
                   ReviewGraph::Segments(m_records, NbrOps, w, h));
}

void WReview::PBNext_Action()
{
    // The upper bound is at least 1, so with NbrOps 0 CurIndex stays 1, and at 10 of 10 it stays
    // 10.
    CurIndex = std::min(CurIndex + 1, std::max(NbrOps, 1));
    ShowExec(CurIndex);
}

void WReview::PBPrevious_Action()
{
    // CurIndex never goes below 1, so Previous on the first operation redraws it unchanged.
    CurIndex = std::max(CurIndex - 1, 1);
    ShowExec(CurIndex);
}

bool WReview::event(QEvent* e)
{
    // Every activation, the first showing included, starts from the first operation.
    if (e->type() == QEvent::WindowActivate) {
        CurIndex = 1;
        ShowExec(CurIndex);
    }
    // The dialog still gets every event, activation included.
    return QDialog::event(e);
}

} // namespace statistics
