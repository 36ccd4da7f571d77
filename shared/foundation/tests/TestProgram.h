#pragma once
// A program module for the library's tests: it records what the library asks
// of it, and carries the statistics program's wording of the shared texts.
#include "ProgramModule.h"
#include "SabirBasic.h"
#include "TRecord.h"

#include <QStringList>
#include <QTemporaryDir>

class QWidget;

class TestProgram : public ProgramModule {
public:
    TestProgram();
    ~TestProgram() override;

    const TextEncoding* TE() const override { return te; }
    QString StrError() const override { return QStringLiteral("Error"); }
    QString StrForfile() const override { return QStringLiteral("File requesting a password : "); }
    QList<TRecord>& MyRecord() override { return records; }
    qint32 NbrRecords() const override { return qint32(records.size()); }
    bool AListIsOpen() const override { return false; }
    bool Merge() const override { return false; }
    bool CryptageActif() const override { return cryptageActif; }
    void PutRecordsToList() override {}
    void DoUpdate() override {}
    void SetProgramLangage() override { calls << QStringLiteral("Program"); }
    const SabirBasic::LanguageVariant& Variant() const override { return variant; }
    void CallValueChange(qint32 id) override { valueChanges << id; }

    const TextEncoding* te;
    bool cryptageActif = false;
    QList<TRecord> records;
    SabirBasic::LanguageVariant variant;
    QStringList calls;
    QList<qint32> valueChanges;

protected:
    void SetCryptageActif(bool on) override { cryptageActif = on; }

private:
    ProgramModule* m_previous;
};

// Puts every module of the library back to its start-up state.
void ResetFoundation();

// Runs the language routine for langage.
void ApplyLangage(int langage);

// Saves a picture of a window as <name>.png in $SUITE_SNAPSHOT_DIR, when set.
void Snapshot(QWidget* window, const QString& name);

// A private home folder for one test: the user's Documents and Preferences
// folders lie inside it while the object lives.
class TestHome {
public:
    TestHome();
    ~TestHome();
    QString Documents() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};
