#pragma once
// The review window: one series of the results table, operation by
// operation (question, answer and verdict, mark so far, the pupil and his
// tries), over the graph of the running mark with a red marker above the
// operation shown. One window (Instance()), created hidden on first use and
// kept until quit; shown modally by Review.
#include "ui_WReview.h"
#include "widgets/OneWindow.h"

#include <QDialog>
#include <QStringList>

namespace statistics {

class WReview : public QDialog, public OneWindow<WReview>, public Ui::WReview {
    Q_OBJECT
    friend class OneWindow<WReview>;

public:
    // The operations reviewed, at most the records the series holds.
    qint32 NbrOps = 0;
    // The series text: the operation records, each followed by "@".
    QString Exercice;
    // The operation shown, from 1.
    qint32 CurIndex = 0;
    // First name, a blank, name.
    QString FullName;

    // Shows the series modally from its first operation; returns when the window is closed.
    void Review(qint32 nbrOps, const QString& exercice, const QString& fullName);

    // Shows operation n: the marker, the labels and the graph.
    void ShowExec(qint32 n);
    void DrawScores();
    void PBNext_Action();
    void PBPrevious_Action();

protected:
    bool event(QEvent* e) override;

private:
    explicit WReview(QWidget* parent = nullptr);
    ~WReview() override = default;

    QStringList m_records;
};

} // namespace statistics
