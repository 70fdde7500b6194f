// The console on which the checker shows its verdict: the process's controlling terminal, or
// standard error where the process has none. Standard output is never written.
//
// Texts are code page 866 bytes and appear as a code page 866 text screen shows them, in UTF-8:
// every byte as its screen glyph, except carriage return and line feed, which move the cursor.
// On a terminal, colours are foreground colour sequences and the tone is the bell; standard error
// that is no terminal gets the plain text only.
#pragma once

#include <string_view>

// Chooses the console; before this, console output goes nowhere.
void SetUpConsole();

// colour: a number of the 16-colour text screen palette (7 light grey, 10 light green, 11 light
// cyan, 12 light red, 14 yellow, ...). The background is left as the terminal has it.
void SetConsoleColour(int colour);

void WriteConsole(std::string_view cp866_text);

// The short tone of a failure.
void SoundTone();

// Gives the terminal back its default foreground colour, if a colour was set; called after the
// last console write.
void RestoreConsoleColour();
