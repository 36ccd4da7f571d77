#pragma once
// The find-and-replace dialog: the text to find, its replacement and the
// columns searched (names, first names or both). Its buttons search the pupil
// table from the search cursor and stay open; the Edit menu's search commands
// read its texts and column choice after it is closed.
#include "SingleInstance.h"
#include "ui_FindReplaceDlg.h"

#include <QDialog>

class QTableWidget;

class FindReplaceDlg : public QDialog, public SingleInstance<FindReplaceDlg>, public Ui::FindReplaceDlg {
    Q_OBJECT
    friend class SingleInstance<FindReplaceDlg>;

public:
    // Shows the dialog modally over table, the pupil table its buttons
    // search; returns once Close or the close box hid it.
    void ShowModal(QTableWidget& table);

protected:
    // The close box ends the run like Close.
    void closeEvent(QCloseEvent* e) override;
    // Escape does nothing.
    void reject() override {}

private:
    explicit FindReplaceDlg(QWidget* parent = nullptr);
    ~FindReplaceDlg() override = default;

    void PBSearchNext_Action();
    void PBSearchAndReplace_Action();
    void PBReplaceAll_Action();
    void PBClose_Action();
    void Event_Open();
    // Searches the table with the two texts, as they are, and the column choice.
    void Search(bool doReplace, bool all);

    QTableWidget* m_table = nullptr;
};
