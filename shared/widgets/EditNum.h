#pragma once
// A single-line field for one number. Every change of its text is checked:
// a text that is not a number goes back to the last accepted text, and in
// integer mode fractions are refused. A text set by code is held to the
// limits at once: a value below the minimum goes back to the last accepted
// text, one above the maximum becomes the maximum. While the user types, a
// number outside the limits is kept as typed as long as more digits can still
// bring it within them ("1" on the way to "12" when the minimum is 7); one
// that never can is refused at once; and when editing ends (Return, the focus
// leaving, or the dialog's OK through EndEditing) the limits hold again.
// A refused text shows one box (none when silent), whichever way the field
// is left: the box itself takes the focus, and that end of editing is not
// checked again. Each accepted change updates Value and emits ValueChange.
#include <QLineEdit>

class EditNum : public QLineEdit {
    Q_OBJECT
public:
    explicit EditNum(QWidget* parent = nullptr);

    bool CanChange = false;
    double Value = 0;
    QString LastOkStr;
    bool HasMinimum = false;
    bool HasMaximum = false;
    QString formatStr;
    bool OnlyInteger = false;
    double MinValue = 0;
    double MaxValue = 0;
    bool SilentMode = false;
    QString StrEditNumMin;
    QString Warning;
    QString StrEditNumMax;
    qint32 Langage = 0;
    qint32 EditID = 0;
    double Pas = 0;

    // Shows Value and arms the checks; neither clamps nor signals.
    void InitField();
    // Sets a value within the limits, without checks or signal.
    void Set(qint32 v);
    void Set(double v);
    QString myFormat(double x) const;
    bool IsANumber(const QString& s) const;
    // Whether more digits typed after s (a decimal point and digits too,
    // unless integer) can still give a number within the limits.
    bool CanBecomeValid(const QString& s) const;
    // Editing ends: the limits are applied to the text as it stands.
    void EndEditing();

signals:
    void ValueChange();

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void Event_TextChange();
    // The next text change is the user's typing.
    bool m_typing = false;
    // Replaces the text from within the checks, keeping the caret.
    void ReplaceText(const QString& text, int caret);
    // Takes u as the accepted value of the text shown.
    void Accept(double u);
    // The value refused for being below the minimum or above the maximum:
    // the warning, then the text goes back to the last accepted one, or
    // becomes the maximum as the field formats it.
    void Refuse(double u, int caret);
    static double ToReal(const QString& s);
};
