/*
 * Checks a numeric line edit's text on every change and again when editing ends. Event_TextChange
 * and EndEditing parse the text through IsANumber and ToReal, then Accept the value, revert with
 * ReplaceText, leave a partial number being typed, or Refuse it. CanChange is cleared around every
 * text set by code, so those sets skip the checks, and m_typing tells the user's typing apart from
 * other changes.
 */
#include "widgets/EditNum.h"

#include "core/ClassLib.h"
#include "core/TextTable.h"
#include "widgets/MessageBox.h"
#include "widgets/Widgets.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
// Each row ties a text key and an EditNum string member to its English, French and German texts,
// which InitField applies for Langage.
const TextRow<EditNum> kTexts[] = {
    {"EditNum.StrEditNumMin",
     &EditNum::StrEditNumMin,
     {"This value should be greater than ", "Cette valeur doit être supérieure à ",
      "Dieser Wert muss größer sein als "}},
    {"EditNum.StrEditNumMax",
     &EditNum::StrEditNumMax,
     {"This value should be less than ", "Cette valeur doit être inférieure à ", "Dieser Wert muss kleiner sein als "}},
    {"EditNum.Warning", &EditNum::Warning, {"Warning", "Attention", "Warnung"}},
};
} // namespace

EditNum::EditNum(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setFont(Widgets::SystemFont());
    connect(this, &QLineEdit::textChanged, this, &EditNum::Event_TextChange);
    // textEdited fires for user edits and not for setText, so this flag marks typing only.
    connect(this, &QLineEdit::textEdited, this, [this] { m_typing = true; });
    connect(this, &QLineEdit::editingFinished, this, &EditNum::EndEditing);
}

double EditNum::ToReal(const QString& s)
{
    QString t = s;
    // A comma separator reads as a point, so "1,5" gives 1.5.
    return ClassLib::Val(t.replace(QLatin1Char(','), QLatin1Char('.')));
}

QString EditNum::myFormat(double x) const { return ClassLib::Format(x, formatStr); }

bool EditNum::IsANumber(const QString& s) const
{
    if (OnlyInteger && (s.contains(QLatin1Char('.')) || s.contains(QLatin1Char(','))))
        return false;
    QString t = s;
    return ClassLib::IsNumeric(t.replace(QLatin1Char(','), QLatin1Char('.')));
}

void EditNum::InitField()
{
    // CanChange stays false while setText fires textChanged, so the first text is neither checked
    // nor accepted.
    CanChange = false;
    setText(myFormat(Value));
    LastOkStr = text();
    ApplyTexts<EditNum>(*this, kTexts, Langage);
    CanChange = true;
}

void EditNum::Set(qint32 v)
{
    CanChange = false;
    // Limits are compared as doubles, and the result is converted back: with a minimum of 7,
    // Set(3) stores and shows 7.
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

bool EditNum::CanBecomeValid(const QString& s) const
{
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    // Example with minimum 7 and no maximum: "1" has whole part 1. Neither 1 nor the range 1 to 2
    // reaches 7, but one more digit gives 10 to 20, which does, so the result is true.
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    const auto digitsOnly = [](const QString& d) {
        return std::all_of(d.begin(), d.end(), [](QChar c) { return c.isDigit(); });
    };
    if (!digitsOnly(whole) || !digitsOnly(fraction) || (point >= 0 && OnlyInteger))
        return false;

    // A missing limit becomes an infinity, so meets needs no special case.
    const double lo = HasMinimum ? MinValue : -std::numeric_limits<double>::infinity();
    const double hi = HasMaximum ? MaxValue : std::numeric_limits<double>::infinity();
    // Whether a number of magnitude a to b (b itself excluded when open) lies
    // within the limits.
    const auto meets = [&](double a, double b, bool open) {
        if (!negative)
            return a <= hi && (open ? b > lo : b >= lo);
        // For a negative text the magnitudes are negated: the run a to b stands for the values -b
        // to -a.
        return -a >= lo && (open ? -b < hi : -b <= hi);
    };
    const double w = whole.isEmpty() ? 0.0 : whole.toDouble();
    if (point >= 0) {
        // n fraction digits pin the value to within 10^-n: "1.5" spans 1.5 up to 1.6, and "12."
        // spans 12 up to 13.
        const double step = std::pow(10.0, -double(fraction.size()));
        const double v = w + (fraction.isEmpty() ? 0.0 : fraction.toDouble() * step);
        return meets(v, v + step, true);
    }
    if (!whole.isEmpty() && meets(w, w, false))
        return true;
    if (!OnlyInteger && meets(w, w + 1, true))
        return true;
    // Each further digit multiplies the whole part by ten and adds 0 to 9.
    for (int k = 1; k <= 15; ++k) {
        // The search stops after fifteen extra digits.
        const double scale = std::pow(10.0, k);
        if (meets(w * scale, (w + 1) * scale, true))
            return true;
    }
    return false;
}

void EditNum::Accept(double u)
{
    LastOkStr = text();
    Value = u;
    emit ValueChange();
    update();
}

void EditNum::Refuse(double u, int caret)
{
    const bool below = HasMinimum && u < MinValue;
    // The box takes the focus from the field, which ends the editing: the
    // checks are off until the box is closed, so that the text is refused once.
    CanChange = false;
    if (!SilentMode)
        MsgBox((below ? StrEditNumMin + myFormat(MinValue) : StrEditNumMax + myFormat(MaxValue)) + QStringLiteral("."),
               MessageBoxes::kCautionOk, Warning + QStringLiteral("!"));
    // With maximum 50, typing "80" cannot become valid, so the box shows and then "50".
    // ReplaceText turns CanChange back on.
    ReplaceText(below ? LastOkStr : myFormat(MaxValue), caret);
    Accept(below ? ToReal(LastOkStr) : MaxValue);
}

void EditNum::Event_TextChange()
{
    // std::exchange reads the flag and clears it, so it covers this one change only.
    const bool typing = std::exchange(m_typing, false);
    if (!CanChange)
        return;
    const int p = cursorPosition();
    if (!IsANumber(text())) {
        // An unfinished number typed ("", "-", "12.") waits for its digits.
        if (typing && CanBecomeValid(text()))
            return;
        // After the revert, the old text is parsed below and accepted again.
        ReplaceText(LastOkStr, p);
    }
    double u = ToReal(text());
    if (OnlyInteger)
        u = ClassLib::ToInt32(u);
    const bool within = !(HasMinimum && u < MinValue) && !(HasMaximum && u > MaxValue);
    if (within) {
        Accept(u);
        return;
    }
    // An out-of-range number still being typed is left as it is, and Value keeps the last accepted
    // number.
    if (!typing || !CanBecomeValid(text()))
        Refuse(u, p);
}

void EditNum::EndEditing()
{
    // This skips text that is already the last accepted one, and the end of editing caused by a
    // Refuse box.
    if (!CanChange || text() == LastOkStr)
        return;
    const int p = cursorPosition();
    if (!IsANumber(text())) {
        ReplaceText(LastOkStr, p);
        return;
    }
    double u = ToReal(text());
    if (OnlyInteger)
        u = ClassLib::ToInt32(u);
    if ((HasMinimum && u < MinValue) || (HasMaximum && u > MaxValue))
        Refuse(u, p);
}

void EditNum::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After the click that gave the focus has placed the caret.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
