// A libFuzzer target: every input goes through the entry FUZZ_TARGET names,
// and a broken promise ends the run like a crash, the input kept.
#include "fuzz/FuzzEntries.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const FuzzEntries::Target* target = nullptr;

// Qt's warnings about what the inputs hold (a file name with a NUL, say) are
// not findings; millions of them would only slow the run.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt gets arguments of its own: libFuzzer's are read after this returns.
    static int argc = 1;
    static char name[] = "fuzz_" FUZZ_TARGET;
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    target = FuzzEntries::Find(QStringLiteral(FUZZ_TARGET));
    if (!target) {
        std::fprintf(stderr, "no reader entry named %s\n", FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString broken = target->run(bytes);
    // What the input left queued (deferred deletes among them) is done now,
    // as the event loop of the program would.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", FUZZ_TARGET, qPrintable(broken));
        std::abort();
    }
    return 0;
}
