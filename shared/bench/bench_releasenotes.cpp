// Times the layout of the largest safe forms of release notes (those the
// tests lay out) beside the true limit of the same work, both measured in
// this run: the same text, as shown, laid out unformatted at the same width.
// Ours reduces the notes (ReleaseNotes::SafeHtml), reads the result as rich
// text and lays it out. Prints each form's median over the rounds beside its
// limit's, and their ratio. Not a test: run it by hand:
// bench_releasenotes [rounds].
#include "bench/Timing.h"
#include "services/ReleaseNotes.h"
#include "testsupport/ReleaseNotesCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr qreal kWidth = 480;

// The milliseconds it takes to fill a new document (fill) and lay it out
// whole at the width of the update window's notes.
template <class Fill>
double layoutMs(Fill&& fill)
{
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    document.setTextWidth(kWidth);
    fill(document);
    document.documentLayout()->documentSize();
    return Timing::MsSince(timer);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTextStream out(stdout);
    // The fonts are loaded once, before anything is timed.
    layoutMs([](QTextDocument& document) { document.setPlainText("fonts"); });
    out << QString("%1 %2 %3 %4\n").arg("notes", -20).arg("ours ms", 10).arg("limit ms", 10).arg("ratio", 8);
    for (const auto& [name, notes] : LargestNotes()) {
        QTextDocument shown;
        shown.setHtml(ReleaseNotes::SafeHtml(notes));
        const QString text = shown.toPlainText();
        QList<double> ours;
        QList<double> limit;
        for (int round = 0; round < rounds; ++round) {
            ours << layoutMs([&](QTextDocument& document) { document.setHtml(ReleaseNotes::SafeHtml(notes)); });
            limit << layoutMs([&](QTextDocument& document) { document.setPlainText(text); });
        }
        const double oursMs = Timing::Median(ours);
        const double limitMs = Timing::Median(limit);
        out << QString("%1 %2 %3 %4\n")
                   .arg(name, -20)
                   .arg(oursMs, 10, 'f', 2)
                   .arg(limitMs, 10, 'f', 2)
                   .arg(oursMs / limitMs, 8, 'f', 2);
    }
    return 0;
}
