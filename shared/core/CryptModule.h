#pragma once
// Passwords and ciphers: the cipher choice flags and cipher objects that the
// enciphered string field applies, the passwords of the open class list, the
// marker that proves a password right, and the password messages.
//
// Passwords and the marker are held as their stored (Mac Roman) bytes and
// stay scrambled in memory: code that needs one in clear shows it, uses it
// and hides it again.
#include "core/Blowfish.h"
#include "core/CounterCipher.h"
#include "core/EncryptKor.h"
#include "core/ModuleState.h"
#include "core/PswModule.h"
#include "core/TPsw.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace CryptModule {

struct State {
    bool kBlowfish = true;
    bool kMBSCrypting = false;
    bool kKORCrypting = false;

    std::unique_ptr<Blowfish> EncryptBlowfish;
    std::unique_ptr<CounterCipher> EncryptAMBS;
    std::unique_ptr<EncryptKor> EncryptK;

    // The password the ciphers were last keyed with, scrambled.
    QByteArray PassWordForCrypt;
    QByteArray NewPassWordForCrypt;

    std::unique_ptr<TPsw> CurrentPassWord;
    std::unique_ptr<TPsw> MergePassWord;
    std::unique_ptr<TPsw> ListFilePassWord;

    // The marker text, scrambled.
    QByteArray CurrentMarker;

    QString StrGoodPsw, StrInvPsw, StrCheckedPsw, StrNoPswMatch, StrWarningForPublic, StrPswTitle, StrPswRequest,
        StrBadPswLastChance, StrBadPsw;
};

inline State& state() { return ModuleState<State>(); }
// Back to the state at start-up (tests).
inline void reset() { state() = State(); }

// Scrambles (restores) a text byte by byte: byte i (from 1) rotated by i.
using PswModule::HidePsw;
using PswModule::ShowPsw;

// The stored bytes of a text: one byte per character in the stored encoding.
QByteArray StringToMemoryBlock(const QString& s);

// Sets the scrambled marker.
void SetMarker();
// A fresh marker and empty password holders, as every program starts.
void ResetPasswords();
// The marker shown, for writing or comparing; hidden again by the caller's scope.
QByteArray ShownMarker();

// The password messages for SabirBasic::Langage.
void SetCryptableLangage();
// Registers SetCryptableLangage as the cipher module's language routine;
// programs call it once at start-up.
void Register();

// Creates the cipher objects when missing and keys them with password in the
// stored encoding (never empty) unless they hold that key already (letter
// case counts). The clear copy of the new key is emptied on both paths.
void KeyCiphers(const QString& password);

// True when the cipher objects exist and are keyed with password (letter case counts).
bool HoldsKey(const QString& password);

// Every program module's SetPassWord: an empty password makes the list
// public (cryptageActif false) and keys nothing; any other keys the ciphers
// and makes the list private.
void SetPassWord(const QString& password, bool& cryptageActif);

// Sets the cipher objects and their key aside while another key is tried:
// unless Keep() is called, they come back when the snapshot ends, and the
// objects keyed meanwhile are dropped.
class KeySnapshot {
public:
    KeySnapshot();
    ~KeySnapshot();
    KeySnapshot(const KeySnapshot&) = delete;
    KeySnapshot& operator=(const KeySnapshot&) = delete;
    void Keep() { m_keep = true; }

private:
    std::unique_ptr<Blowfish> m_blowfish;
    std::unique_ptr<CounterCipher> m_counter;
    std::unique_ptr<EncryptKor> m_kor;
    QByteArray m_passWordForCrypt;
    bool m_keep = false;
};

} // namespace CryptModule
