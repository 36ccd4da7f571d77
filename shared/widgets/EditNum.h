#pragma once
// A single-line field for one number. Every change of its text is checked:
// a text that is not a number goes back to the last accepted text, a value
// below the minimum goes back to the last accepted value, one above the
// maximum becomes the maximum, and in integer mode fractions are refused.
// Each accepted change updates Value and emits ValueChange.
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

signals:
    void ValueChange();

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void Event_TextChange();
    // Replaces the text from within the checks, keeping the caret.
    void ReplaceText(const QString& text, int caret);
    static double ToReal(const QString& s);
};
