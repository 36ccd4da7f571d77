// Must not build: a row of a text table that leaves a language out. Its test,
// table_missing_text, passes when the compiler names the text missing.
#include "core/TextTable.h"

struct MissingTexts {
    QString text;
};

extern const TextRow<MissingTexts> kMissingGerman[];
const TextRow<MissingTexts> kMissingGerman[] = {{"MissingTexts.text", &MissingTexts::text, {"Text", "Texte"}}};
