#pragma once
// Password scrambling: the 8-bit rotations behind it and the byte-by-byte
// scrambling of a password held in memory. The key byte cipher rotates with
// the same routines.
#include <QByteArray>

namespace PswModule {

quint8 RotLeft(quint8 b);
quint8 RotRight(quint8 b);
// Rotates by n mod 8 (the remainder keeps the sign of n; zero or less leaves b).
quint8 RotateLeft(quint8 b, qint32 n);
quint8 RotateRight(quint8 b, qint32 n);

// Scrambles (restores) a text byte by byte: byte i (from 1) rotated by i.
void HidePsw(QByteArray& s);
void ShowPsw(QByteArray& s);

} // namespace PswModule
