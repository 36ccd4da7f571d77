/*
 * Shows a file's text in an editable area and, beside it, a two-column table of the pupils that
 * text gives, with the leading LinesToSkip lines left out. SetText counts the lines once into
 * NbrLines. The arrows move LinesToSkip within 0 to NbrLines, and each move, like each activation
 * of the window, rebuilds the table through DoSkip. OK and Cancel only set IsOk and hide, which
 * ends ShowModal's run.
 */
#include "classlist/NewCSV.h"

#include "classlist/AListModule.h"
#include "core/SabirBasic.h"
#include "widgets/Dialogs.h"
#include "widgets/Widgets.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace classlist {

NewCSV::NewCSV(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    Widgets::UseSystemFont(this);
    setupUi(this);

    connect(UpDownArrows1, &UpDownArrows::Up, this, &NewCSV::UpDownArrows1_Up);
    connect(UpDownArrows1, &UpDownArrows::Down, this, &NewCSV::UpDownArrows1_Down);
    connect(PBOk, &QPushButton::clicked, this, &NewCSV::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &NewCSV::PBCancel_Action);

    // The open event.
    Widgets::SetHeight(PBOk, SabirBasic::state().PBHeight);
    Widgets::SetHeight(PBCancel, SabirBasic::state().PBHeight);
}

QStringList NewCSV::Lines(const QString& text)
{
    if (text.isEmpty())
        return {};
    // CR LF is tried first so that it ends a single line: "a\r\nb" gives two lines, not three with
    // an empty one between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\\x{2028}\\x{2029}]"));
    return text.split(lineEnd);
}

QStringList NewCSV::Fields(const QString& line)
{
    if (line.isEmpty())
        return {};
    // Example: "Doe;Jane;12" gives Doe and Jane; "Doe" gives Doe alone, and the table's first-name
    // cell is then empty.
    return line.split(QLatin1Char(';')).mid(0, 2);
}

void NewCSV::SetText(const QString& text)
{
    EF->setPlainText(Lines(text).join(QLatin1Char('\n')));
    // Counted from the area's text, not from text, so the count matches what DoSkip reads back.
    NbrLines = qint32(Lines(AreaText()).size());
}

void NewCSV::ShowModal()
{
    Event_Activate();
    ModalDialogs::RunModal(*this);
}

void NewCSV::DoSkip(QTableWidget* list)
{
    list->setRowCount(0);
    const QStringList lines = Lines(AreaText());
    // A line past the end of the area's present text reads as empty and is passed over, as is any
    // empty line.
    for (qint32 k = LinesToSkip; k < NbrLines; ++k) {
        const QStringList fields = Fields(lines.value(k));
        if (fields.isEmpty())
            continue;
        const int row = list->rowCount();
        list->insertRow(row);
        for (int column = 0; column < 2; ++column)
            list->setItem(row, column, new QTableWidgetItem(fields.value(column)));
    }
}

QString NewCSV::AreaText() const
{
    // The raw text: the plain-text form would turn no-break spaces into blanks.
    return EF->document()->toRawText();
}

void NewCSV::ShowLinesToSkip()
{
    STSkipNLines->setText(QString::number(LinesToSkip) + QLatin1Char(' ') + AListModule::state().StrLine);
}

void NewCSV::UpDownArrows1_Up()
{
    // With NbrLines 3, stepping up from 3 stays at 3, and the table is then empty.
    LinesToSkip = qMin(NbrLines, LinesToSkip + 1);
    ShowLinesToSkip();
    DoSkip(LBCSV);
}

void NewCSV::UpDownArrows1_Down()
{
    LinesToSkip = qMax(0, LinesToSkip - 1);
    ShowLinesToSkip();
    DoSkip(LBCSV);
}

void NewCSV::PBOk_Action()
{
    IsOk = true;
    hide();
}

void NewCSV::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void NewCSV::Event_Activate()
{
    ShowLinesToSkip();
    DoSkip(LBCSV);
}

bool NewCSV::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

} // namespace classlist
