#include "core/PswModule.h"

namespace PswModule {

namespace {

void rotate(QByteArray& s, quint8 (*by)(quint8, qint32))
{
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = char(by(quint8(s[i]), qint32(i + 1)));
}

} // namespace

quint8 RotLeft(quint8 b) { return quint8((b << 1) | (b >> 7)); }

quint8 RotRight(quint8 b) { return quint8((b >> 1) | (b << 7)); }

quint8 RotateLeft(quint8 b, qint32 n)
{
    for (qint32 i = 0; i < n % 8; ++i)
        b = RotLeft(b);
    return b;
}

quint8 RotateRight(quint8 b, qint32 n)
{
    for (qint32 i = 0; i < n % 8; ++i)
        b = RotRight(b);
    return b;
}

void HidePsw(QByteArray& s) { rotate(s, RotateLeft); }

void ShowPsw(QByteArray& s) { rotate(s, RotateRight); }

} // namespace PswModule
