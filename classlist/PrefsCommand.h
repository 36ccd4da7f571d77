#pragma once

namespace classlist {

// The Preferences command: the preferences dialog on copies of the settings.
namespace App {

// Shows the preferences dialog. OK takes its settings, the page values of its
// orientation, and writes the preferences file; Cancel puts back the language
// (and its automatic choice) held before. Either way the pupil table is
// rebuilt.
void DoPrefs();

} // namespace App

} // namespace classlist
