#include "CryptModule.h"

#include "ProgramModule.h"
#include "SabirBasic.h"
#include "TextEncoding.h"
#include "TextTable.h"

namespace PswModule {

quint8 RotLeft(quint8 b)
{
    return quint8((b << 1) | (b >> 7));
}

quint8 RotRight(quint8 b)
{
    return quint8((b >> 1) | (b << 7));
}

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

} // namespace PswModule

void TPsw::HidePsw()
{
    if (!Hidden)
        CryptModule::HidePsw(Str);
    Hidden = true;
}

void TPsw::ShowPsw()
{
    if (Hidden)
        CryptModule::ShowPsw(Str);
    Hidden = false;
}

QString TPsw::Text() const
{
    return StoredEncoding().decode(Str);
}

void TPsw::SetText(const QString& text)
{
    Str = StoredEncoding().encode(text);
}

namespace CryptModule {

namespace {

// Any fixed text of 27 one-byte characters; every program of the suite must
// use the same one, since it proves the password of files the others wrote.
constexpr char kMarkerText[] = "Koravendel-Quimbalestradon!";
static_assert(sizeof(kMarkerText) - 1 == 27);

const TextRow<State> kTexts[] = {
    {"CryptModule.StrGoodPsw", &State::StrGoodPsw,
     {"This password is correct !", "Ce mot de passe est correct !", "Das Passwort ist korrekt!"}},
    {"CryptModule.StrInvPsw", &State::StrInvPsw,
     {"Invalid password !", "Mot de passe non valable !", "Passwort ungültig!"}},
    {"CryptModule.StrCheckedPsw", &State::StrCheckedPsw,
     {"Your password is confirmed !", "Votre mot de passe est confirmé !", "Ihr Passwort ist bestätigt"}},
    {"CryptModule.StrNoPswMatch", &State::StrNoPswMatch,
     {"The two passwords don't match !", "Les deux mots de passe sont différents !",
      "Die beiden Passwörter sind anders!"}},
    {"CryptModule.StrWarningForPublic", &State::StrWarningForPublic,
     {"The file is crypted, do you want really make the files public ?",
      "Le fichier est crypté, vous voulez vraiment le rendre public ?",
      "Die Datei wird verschlüsselt, das Sie wirklich wollen, öffentlich zugänglich zu machen ?"}},
    {"CryptModule.StrPswTitle", &State::StrPswTitle, {"New password", "Nouveau mot de passe", "Neues Passwort"}},
    {"CryptModule.StrPswRequest", &State::StrPswRequest,
     {"Password request", "Demande de mot de passe", "Passwort anfordern"}},
    {"CryptModule.StrBadPswLastChance", &State::StrBadPswLastChance,
     {"This was a wrong password. Last chance, try again ?",
      "Le mot de passe est incorrect. Une dernière chance pour essayer ?",
      "Das Passwort ist falsch. Eine letzte Chance, um zu versuchen?"}},
    {"CryptModule.StrBadPsw", &State::StrBadPsw,
     {"This was a wrong password. Try again ?", "Le mot de passe est incorrect. Un autre essai ?",
      "Das Passwort ist falsch. Ein anderer Versuch ?"}},
};

void rotate(QByteArray& s, quint8 (*by)(quint8, qint32))
{
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = char(by(quint8(s[i]), qint32(i + 1)));
}

} // namespace

void HidePsw(QByteArray& s)
{
    rotate(s, PswModule::RotateLeft);
}

void ShowPsw(QByteArray& s)
{
    rotate(s, PswModule::RotateRight);
}

QByteArray StringToMemoryBlock(const QString& s)
{
    return StoredEncoding().encode(s);
}

void SetMarker()
{
    state().CurrentMarker = QByteArray(kMarkerText);
    HidePsw(state().CurrentMarker);
}

QByteArray ShownMarker()
{
    QByteArray marker = state().CurrentMarker;
    ShowPsw(marker);
    return marker;
}

void SetCryptableLangage()
{
    ApplyTexts<State>(state(), kTexts, SabirBasic::state().Langage, SabirBasic::Overrides());
}

void KeyCiphers(const QString& password)
{
    State& s = state();
    s.NewPassWordForCrypt = StoredEncoding().encode(password);
    if (!s.EncryptAMBS)
        s.EncryptAMBS = std::make_unique<CounterCipher>();
    if (!s.EncryptK)
        s.EncryptK = std::make_unique<EncryptKor>();
    if (!s.EncryptBlowfish)
        s.EncryptBlowfish = std::make_unique<Blowfish>();
    QByteArray held = s.PassWordForCrypt;
    ShowPsw(held);
    if (s.NewPassWordForCrypt == held)
        return;
    const QByteArray key = s.NewPassWordForCrypt;
    s.PassWordForCrypt = key;
    HidePsw(s.PassWordForCrypt);
    s.NewPassWordForCrypt.clear();
    s.EncryptAMBS->Init(key);
    s.EncryptK->Init(key);
    s.EncryptBlowfish->SetKey(key);
}

KeySnapshot::KeySnapshot()
    : m_blowfish(std::move(state().EncryptBlowfish)), m_counter(std::move(state().EncryptAMBS)),
      m_kor(std::move(state().EncryptK)), m_passWordForCrypt(state().PassWordForCrypt)
{
    state().PassWordForCrypt.clear();
}

KeySnapshot::~KeySnapshot()
{
    if (m_keep)
        return;
    State& s = state();
    s.EncryptBlowfish = std::move(m_blowfish);
    s.EncryptAMBS = std::move(m_counter);
    s.EncryptK = std::move(m_kor);
    s.PassWordForCrypt = m_passWordForCrypt;
}

} // namespace CryptModule
