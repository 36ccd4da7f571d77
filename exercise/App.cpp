/*
 * Supplies the series length, 10 when NbrMaxEssais is below 1, and the time from the installed
 * clock or the system.
 */
#include "exercise/App.h"

namespace exercise {

namespace App {

namespace {
constexpr qint32 kDefaultSeriesLength = 10;
}

qint32 SeriesLength()
{
    const qint32 n = state().NbrMaxEssais;
    return n >= 1 ? n : kDefaultSeriesLength;
}

QDateTime Now() { return state().Now ? state().Now() : QDateTime::currentDateTime(); }

} // namespace App

} // namespace exercise
