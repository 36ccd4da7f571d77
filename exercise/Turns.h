#pragma once
// The pupils' turns at the main window: the end of a turn (the series
// closed, its results file in evaluation mode, the result dialog), the
// beginning of the next (the pupil identified in evaluation mode), the
// results file of a series, and the settings routine.
#include <QString>

namespace exercise {

namespace App {

// True when an operation may be drawn: in training mode always, in
// evaluation mode only for a pupil identified in this turn.
bool CanStartOperation();
// Ends the current turn: a series with answered operations and a running
// timer is closed (CloseSeries); the name label is emptied, the series reset
// and the turn's pupil forgotten.
void StopExercice();
// Begins the next turn: in evaluation mode the pupil identifies himself and
// becomes the turn's pupil; the seconds restart for him (always in training
// mode); the series is reset.
void LauchNewStudent();
// The close of a series: timer stopped, the results file in evaluation
// mode, the result dialog, the count back to 0.
void CloseSeries();
// Writes the results file of the series for the turn's pupil into his list's
// folder; nothing without an identified pupil or an answered operation. A
// file that cannot be written is told to the pupil in his words (he tells
// his teacher), not in the teacher's; so is a file written while the list's
// password or privacy changed since his turn began (the file is enciphered
// as the list was then), or while the list can be read no more: saved, and
// why the list is to be opened again.
void WriteExercices();
// The time stamp of a results file name for now.
QString GetTimeStamp();
// The settings dialog, run when evaluation mode has just opened a class list;
// Cancel puts back the language and its automatic choice, and keeps nothing.
void DoPrefs();
// The box of a file that could not be written: its name, ": " and the
// write-error text.
void WriteErrorBox(const QString& displayName);

} // namespace App

} // namespace exercise
