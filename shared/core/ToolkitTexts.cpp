#include "core/ToolkitTexts.h"

#include "core/TextTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace ToolkitTexts {

namespace {
// The file name's language code by language index (English needs no file).
constexpr LangageTexts kCodes{nullptr, "fr", "de"};
} // namespace

QString Folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QString FileName(int langage)
{
    if (!IsKnownLangage(langage) || !kCodes[size_t(langage)])
        return QString();
    return QStringLiteral("qtbase_%1.qm").arg(QLatin1String(kCodes[size_t(langage)]));
}

bool SetLangage(int langage)
{
    State& s = state();
    if (!IsKnownLangage(langage) || langage == s.langage)
        return true;
    if (s.translator)
        QCoreApplication::removeTranslator(s.translator.get());
    s.translator.reset();
    s.langage = langage;
    const QString file = FileName(langage);
    if (file.isEmpty())
        return true;
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(file, Folder())) {
        qWarning("The toolkit's texts stay English: %s is missing in %s", qPrintable(file), qPrintable(Folder()));
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    s.translator = std::move(translator);
    return true;
}

} // namespace ToolkitTexts
