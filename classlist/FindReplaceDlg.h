#pragma once
// The find-and-replace dialog: the text to find, its replacement and the
// columns searched (names, first names or both). Its buttons search the pupil
// table from the search cursor and stay open; the Edit menu's search commands
// read its texts and column choice after it is closed. Its buttons show the
// keys that press them.
#include "classlist/Search.h"
#include "ui_FindReplaceDlg.h"
#include "widgets/OneWindow.h"

#include <QDialog>

class QTableWidget;

namespace classlist {

class FindReplaceDlg : public QDialog, public OneWindow<FindReplaceDlg>, public Ui::FindReplaceDlg {
    Q_OBJECT
    friend class OneWindow<FindReplaceDlg>;

public:
    // Shows the dialog modally over table, the pupil table its buttons
    // search; returns once Close or the close box hid it.
    void ShowModal(QTableWidget& table);
    // Gives a search button its caption followed by the key that presses it.
    void SetButtonText(QPushButton* button, const QString& caption);
    // A search with the dialog's two texts, as they are, and its column choice.
    AListModule::SearchRequest Request(bool doReplace, bool all) const;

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
    // Searches the table (texts a list file cannot hold are refused with a
    // message), then moves the dialog off the row found.
    void Search(bool doReplace, bool all);

    QTableWidget* m_table = nullptr;
};

} // namespace classlist
