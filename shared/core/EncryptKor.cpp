#include "core/EncryptKor.h"

#include "core/ClassLib.h"
#include "core/ProgramModule.h"
#include "core/PswModule.h"
#include "core/TextEncoding.h"

void EncryptKor::Init(const QByteArray& key)
{
    InternalPsw = key;
    PswModule::HidePsw(InternalPsw);
}

QByteArray EncryptKor::Encode(const QString& s)
{
    const QByteArray text = StoredEncoding().encode(s);
    PswModule::ShowPsw(InternalPsw);
    const qsizetype k = InternalPsw.size();
    BinaryCryptedStream = QByteArray(text.size(), '\0');
    for (qsizetype i = 0; i < text.size() && k > 0; ++i) {
        const quint8 x = quint8(text[i]) ^ quint8(InternalPsw[i % k]);
        BinaryCryptedStream[i] = char(PswModule::RotateLeft(x, qint32(k)));
    }
    PswModule::HidePsw(InternalPsw);
    return BinaryCryptedStream;
}

QString EncryptKor::Decode(const QByteArray& block)
{
    const TextEncoding* te = Program().TE();
    if (!te)
        throw ClassLib::NilObjectError("no text encoding to decode into");
    PswModule::ShowPsw(InternalPsw);
    const qsizetype k = InternalPsw.size();
    QByteArray plain(block.size(), '\0');
    for (qsizetype i = 0; i < block.size() && k > 0; ++i)
        plain[i] = char(PswModule::RotateRight(quint8(block[i]), qint32(k)) ^ quint8(InternalPsw[i % k]));
    PswModule::HidePsw(InternalPsw);
    return te->decode(plain);
}
