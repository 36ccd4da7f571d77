#pragma once
// The part of the shared language routine that reaches the shared windows:
// the about box's contact name (every run) and its suggestions line, and the
// tool palette's title (for a language Langages knows). Its first run
// creates the about box, and the tool palette in a program that has one,
// both hidden.
namespace SharedWindows {

// Registers the routine as SabirBasic's SharedWindows routine; toolPalette:
// the program has the tool palette.
void Register(bool toolPalette);

void SetWindowsLangage(bool toolPalette);

} // namespace SharedWindows
