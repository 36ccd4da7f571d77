#pragma once
// The update framework's own texts (its boxes and its update window), in the
// interface language (SabirBasic::state().Langage; English for any other).
#include "services/SUFetch.h"

#include <QString>

namespace SUTexts {

struct Texts {
    // %1 product, %2 running version.
    QString UpToDate;
    // %1 product.
    QString UpdateTitle;
    // %1 product, %2 version found, %3 running version.
    QString UpdateFound;
    QString ReleaseNotes, NoReleaseNotes, Download, Later;
    // %1 the reason.
    QString CheckFailed;
    // Reasons; %1 the address, the network's words or the feed's fault.
    QString NotAllowed, Timeout, TooLarge, Network, BadFeed;
};

// The texts of the interface language.
Texts Current();

// Why a fetch failed, in the interface language.
QString Reason(const SUFetch::Result& result);

} // namespace SUTexts
