#include "EditNum.h"

#include "ClassLib.h"
#include "MessageBox.h"
#include "TextTable.h"
#include "Widgets.h"

#include <QTimer>
#include <algorithm>

namespace {
const TextRow<EditNum> kTexts[] = {
    {"EditNum.StrEditNumMin", &EditNum::StrEditNumMin,
     {"This value should be greater than ", "Cette valeur doit être supérieure à ",
      "Dieser Wert muss größer sein als "}},
    {"EditNum.StrEditNumMax", &EditNum::StrEditNumMax,
     {"This value should be less than ", "Cette valeur doit être inférieure à ",
      "Dieser Wert muss kleiner sein als "}},
    {"EditNum.Warning", &EditNum::Warning, {"Warning", "Attention", "Warnung"}},
};
} // namespace

EditNum::EditNum(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setFont(Widgets::SystemFont());
    connect(this, &QLineEdit::textChanged, this, &EditNum::Event_TextChange);
}

double EditNum::ToReal(const QString& s)
{
    QString t = s;
    return ClassLib::Val(t.replace(QLatin1Char(','), QLatin1Char('.')));
}

QString EditNum::myFormat(double x) const
{
    return ClassLib::Format(x, formatStr);
}

bool EditNum::IsANumber(const QString& s) const
{
    if (OnlyInteger && (s.contains(QLatin1Char('.')) || s.contains(QLatin1Char(','))))
        return false;
    QString t = s;
    return ClassLib::IsNumeric(t.replace(QLatin1Char(','), QLatin1Char('.')));
}

void EditNum::InitField()
{
    CanChange = false;
    setText(myFormat(Value));
    LastOkStr = text();
    ApplyTexts<EditNum>(*this, kTexts, Langage);
    CanChange = true;
}

void EditNum::Set(qint32 v)
{
    CanChange = false;
    if (HasMinimum)
        v = ClassLib::ToInt32(std::max(double(v), MinValue));
    if (HasMaximum)
        v = ClassLib::ToInt32(std::min(double(v), MaxValue));
    Value = v;
    setText(myFormat(Value));
    CanChange = true;
}

void EditNum::Set(double v)
{
    CanChange = false;
    if (HasMinimum)
        v = std::max(v, MinValue);
    if (HasMaximum)
        v = std::min(v, MaxValue);
    Value = v;
    setText(myFormat(Value));
    CanChange = true;
}

void EditNum::ReplaceText(const QString& replacement, int caret)
{
    CanChange = false;
    setText(replacement);
    setCursorPosition(caret);
    CanChange = true;
}

void EditNum::Event_TextChange()
{
    if (!CanChange)
        return;
    const int p = cursorPosition();
    if (!IsANumber(text()))
        ReplaceText(LastOkStr, p);
    double u = ToReal(text());
    if (OnlyInteger)
        u = ClassLib::ToInt32(u);
    double r = u;
    if (HasMinimum && u < MinValue) {
        if (!SilentMode)
            MsgBox(StrEditNumMin + myFormat(MinValue) + QStringLiteral("."), MessageBoxes::kCautionOk, Warning + QStringLiteral("!"));
        r = ToReal(LastOkStr);
    }
    if (HasMaximum && r > MaxValue) {
        if (!SilentMode)
            MsgBox(StrEditNumMax + myFormat(MaxValue) + QStringLiteral("."), MessageBoxes::kCautionOk, Warning + QStringLiteral("!"));
        r = MaxValue;
    }
    if (r != u) {
        ReplaceText(myFormat(r), p);
        u = r;
    }
    LastOkStr = text();
    Value = u;
    emit ValueChange();
    update();
}

void EditNum::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After the click that gave the focus has placed the caret.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
