#pragma once
// The CSV import's preview: the whole text of the file, editable, and the
// pupils it gives (name and first name, the first two ";" fields of each
// line) after a number of leading lines is left out.
//
// Callers: IsOk = false, LinesToSkip = 0, the preview emptied, SetText(the
// file's text); then ShowModal() and, after OK, read the preview's rows.
#include "ui_NewCSV.h"
#include "widgets/OneWindow.h"

#include <QDialog>

namespace classlist {

class NewCSV : public QDialog, public OneWindow<NewCSV>, public Ui::NewCSV {
    Q_OBJECT
    friend class OneWindow<NewCSV>;

public:
    // The lines of a text: the pieces between its line ends (CR, LF, CR LF or
    // a text area's line and paragraph separators each end one line); a text
    // with k line ends has k + 1 lines, an empty text none.
    static QStringList Lines(const QString& text);
    // The name and first name of a line: its first two ";" fields, none for
    // an empty line; nothing is trimmed or unquoted.
    static QStringList Fields(const QString& line);

    // Places a text in the text area, one paragraph per line, and counts its
    // lines (NbrLines) once.
    void SetText(const QString& text);
    // Shows the dialog modally, the preview built; returns once it has hidden itself.
    void ShowModal();
    // Rebuilds the preview into list from the text area's lines after the
    // LinesToSkip first, up to line NbrLines.
    void DoSkip(QTableWidget* list);

    // Leading lines left out of the preview, 0 to NbrLines.
    qint32 LinesToSkip = 0;
    // Lines of the text when it was placed in the text area.
    qint32 NbrLines = 0;
    // Closed with OK.
    bool IsOk = false;

protected:
    bool event(QEvent* e) override;
    // Escape and the close box are the Cancel button.
    void reject() override { PBCancel_Action(); }

private:
    explicit NewCSV(QWidget* parent = nullptr);
    ~NewCSV() override = default;

    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void PBOk_Action();
    void PBCancel_Action();
    void Event_Activate();
    void ShowLinesToSkip();
    QString AreaText() const;
};

} // namespace classlist
