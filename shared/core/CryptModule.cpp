#include "core/CryptModule.h"

#include "core/ProgramModule.h"
#include "core/SabirBasic.h"
#include "core/TextEncoding.h"
#include "core/TextTable.h"

#include <utility>

namespace CryptModule {

namespace {

// Any fixed text of 27 one-byte characters; every program of the suite must
// use the same one, since it proves the password of files the others wrote.
constexpr char kMarkerText[] = "Koravendel-Quimbalestradon!";
static_assert(sizeof(kMarkerText) - 1 == 27);

const TextRow<State> kTexts[] = {
    {"CryptModule.StrGoodPsw",
     &State::StrGoodPsw,
     {"This password is correct !", "Ce mot de passe est correct !", "Das Passwort ist korrekt!"}},
    {"CryptModule.StrInvPsw",
     &State::StrInvPsw,
     {"Invalid password !", "Mot de passe non valable !", "Passwort ungültig!"}},
    {"CryptModule.StrCheckedPsw",
     &State::StrCheckedPsw,
     {"Your password is confirmed !", "Votre mot de passe est confirmé !", "Ihr Passwort ist bestätigt"}},
    {"CryptModule.StrNoPswMatch",
     &State::StrNoPswMatch,
     {"The two passwords don't match !", "Les deux mots de passe sont différents !",
      "Die beiden Passwörter sind anders!"}},
    {"CryptModule.StrWarningForPublic",
     &State::StrWarningForPublic,
     {"The file is crypted, do you want really make the files public ?",
      "Le fichier est crypté, vous voulez vraiment le rendre public ?",
      "Die Datei wird verschlüsselt, das Sie wirklich wollen, öffentlich zugänglich zu machen ?"}},
    {"CryptModule.StrPswTitle", &State::StrPswTitle, {"New password", "Nouveau mot de passe", "Neues Passwort"}},
    {"CryptModule.StrPswRequest",
     &State::StrPswRequest,
     {"Password request", "Demande de mot de passe", "Passwort anfordern"}},
    {"CryptModule.StrBadPswLastChance",
     &State::StrBadPswLastChance,
     {"This was a wrong password. Last chance, try again ?",
      "Le mot de passe est incorrect. Une dernière chance pour essayer ?",
      "Das Passwort ist falsch. Eine letzte Chance, um zu versuchen?"}},
    {"CryptModule.StrBadPsw",
     &State::StrBadPsw,
     {"This was a wrong password. Try again ?", "Le mot de passe est incorrect. Un autre essai ?",
      "Das Passwort ist falsch. Ein anderer Versuch ?"}},
};

} // namespace

QByteArray StringToMemoryBlock(const QString& s) { return StoredEncoding().encode(s); }

void SetMarker()
{
    state().CurrentMarker = QByteArray(kMarkerText);
    HidePsw(state().CurrentMarker);
}

void ResetPasswords()
{
    SetMarker();
    State& s = state();
    s.CurrentPassWord = std::make_unique<TPsw>();
    s.MergePassWord = std::make_unique<TPsw>();
    s.ListFilePassWord = std::make_unique<TPsw>();
}

QByteArray ShownMarker()
{
    QByteArray marker = state().CurrentMarker;
    ShowPsw(marker);
    return marker;
}

void SetCryptableLangage() { ApplyTexts<State>(state(), kTexts, SabirBasic::state().Langage, SabirBasic::Overrides()); }

void Register() { SabirBasic::SetModuleRoutine(SabirBasic::LanguageRoutine::Crypt, SetCryptableLangage); }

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
    const QByteArray key = std::exchange(s.NewPassWordForCrypt, QByteArray());
    QByteArray held = s.PassWordForCrypt;
    ShowPsw(held);
    if (key == held)
        return;
    s.PassWordForCrypt = key;
    HidePsw(s.PassWordForCrypt);
    s.EncryptAMBS->Init(key);
    s.EncryptK->Init(key);
    s.EncryptBlowfish->SetKey(key);
}

bool HoldsKey(const QString& password)
{
    const State& s = state();
    if (password.isEmpty() || !s.EncryptAMBS || !s.EncryptK || !s.EncryptBlowfish || !s.EncryptBlowfish->IsKeyed())
        return false;
    // Compared scrambled: the held key is never shown.
    QByteArray candidate = StoredEncoding().encode(password);
    HidePsw(candidate);
    return candidate == s.PassWordForCrypt;
}

void SetPassWord(const QString& password, bool& cryptageActif)
{
    if (password.isEmpty()) {
        cryptageActif = false;
        return;
    }
    KeyCiphers(password);
    cryptageActif = true;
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
