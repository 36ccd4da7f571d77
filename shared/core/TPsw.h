#pragma once
// One password, held as its stored (Mac Roman) bytes and scrambled while
// Hidden: code that needs it in clear shows it, uses it and hides it again.
#include <QByteArray>
#include <QString>

class TPsw {
public:
    QByteArray Str;
    bool Hidden = false;

    void HidePsw();
    void ShowPsw();

    // The password as text (stored encoding); valid while not hidden.
    QString Text() const;
    void SetText(const QString& text);
};
