// The gallery of portraits: 24 favourite pairs on the function keys, the
// portrait file, its loading with checks, and the save dialog.
#pragma once

#include <cstdint>
#include <string>

// Rows 1 to 12 hold the pairs of F1..F12 (columns 0, 1) and of
// Shift-F1..Shift-F12 (columns 2, 3).
extern std::int32_t PortraitNbBse[15][4];
// The portrait file's name; empty when the command line gave several words.
extern std::string NomFicPortrait;

int SetPortrait();
void GetPortrait();
// type 0: Ctrl-Fk (columns 0, 1); type 1: Alt-Fk (columns 2, 3).
void EnregistrePortrait(int type, int k, std::int32_t n, std::int32_t b);
