// Times writing and reading a private class list of 10,000 pupils, beside a
// plain copy of the same bytes. Not a test: run it by hand.
#include "AListModule.h"
#include "ClassListFile.h"
#include "CryptModule.h"
#include "ProgramModule.h"
#include "TextEncoding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    InstallProgram(&AListModule::Module());
    AListModule::state().TE = &TextEncoding::macRoman();
    CryptModule::SetMarker();
    constexpr int kPupils = 10000;

    QList<TRecord> pupils;
    pupils.reserve(kPupils);
    for (int i = 0; i < kPupils; ++i)
        pupils.append(TRecord::Make(QStringLiteral("Élève-%1").arg(i), QStringLiteral("Prénom %1").arg(i),
                                    QStringLiteral("mdp%1").arg(i)));
    AListModule::SetPassWord(QStringLiteral("tulipe"));

    QElapsedTimer timer;
    timer.start();
    const QByteArray bytes = ClassListFile::Write(pupils, true);
    const qint64 writeNs = timer.nsecsElapsed();

    timer.restart();
    ClassListFile::Reader reader(bytes);
    QList<TRecord> read;
    const bool ok = reader.ReadHeader() == ClassListFile::Reader::Ok && reader.ReadMarker() == ClassListFile::Reader::Ok
                 && reader.TryPassword(QStringLiteral("tulipe")) && reader.ReadRecords(read) == ClassListFile::Reader::Ok;
    const qint64 readNs = timer.nsecsElapsed();

    timer.restart();
    QByteArray copy(bytes.constData(), bytes.size());
    const qint64 copyNs = timer.nsecsElapsed();

    // Our time beside the raw cost of the same bytes, measured in this run.
    const double copyMs = qMax<qint64>(copyNs, 1) / 1e6;
    out << "private list of " << kPupils << " pupils, " << bytes.size() << " bytes\n"
        << "write: " << writeNs / 1e6 << " ms, " << writeNs / 1e6 / copyMs << " x a plain copy\n"
        << "read:  " << readNs / 1e6 << " ms, " << readNs / 1e6 / copyMs << " x a plain copy"
        << (ok && read.size() == kPupils ? "" : " (FAILED)") << "\n"
        << "plain copy of the same bytes: " << copyMs << " ms (" << copy.size() << " bytes)\n";
    return ok ? 0 : 1;
}
