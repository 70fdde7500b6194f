// The console on which the checker shows its verdict: the process's standard error, never standard
// output nor a terminal opened by name, so that whoever redirects standard error gets the verdict
// there and a terminal that standard error does not lead to is left alone.
//
// Texts are code page 866 bytes and appear as a code page 866 text screen shows them, in UTF-8:
// every byte as its screen glyph, except carriage return and line feed, which move the cursor.
// When standard error is a terminal, colours are foreground colour sequences and the tone is the
// bell; the colours are left out when the environment variable NO_COLOR is set and not empty, or
// TERM is "dumb" (texts, line breaks and the bell stay). Standard error that is no terminal gets
// the plain text only.
#pragma once

#include <string_view>

#include "short_string.h"

// Takes standard error as the console. What it is (a terminal or not) and what the environment asks
// for are looked at once, when it is first written. A console that has gone away (a closed pipe)
// must not end the process.
void SetUpConsole();

// colour: a number of the 16-colour text screen palette (7 light grey, 10 light green, 11 light
// cyan, 12 light red, 14 yellow, ...). The background is left as the terminal has it.
void SetConsoleColour(int colour);

// The text's file names show as the system's names read (text_in_utf8.h).
void WriteConsole(const ShortString& text);

// The short tone of a failure.
void SoundTone();

// Whether a person is likely to read the console: it is a terminal, not a file or a pipe.
bool ConsoleIsTerminal();

// Gives the terminal back its default foreground colour, if a colour was set; called after the
// last console write.
void RestoreConsoleColour();

// Not the console: writes the text as it is to standard output, which the checker uses only to
// answer a request for its usage or version. False when a write fails before the end (a full disk,
// a reader that has gone away, which does not end the process either).
bool WriteStandardOutput(std::string_view text);

// Not the console either: writes UTF-8 text as it is to standard error, for conventions whose
// judges read it there. A reader that has gone away does not end the process.
void WriteStandardError(std::string_view text);
