// The subject of the screens that show no pair of their own (the help page,
// the edit mode, the character table, the save page, the load's pages, the
// welcome page and the screen saver): the screen's code with the current
// pair, for the front ends' title and panel.
#pragma once

#include "graphics/subject.h"

// Says to the front ends that the screen `kind` begins, with the current
// pair, as the figure says its own.
void show_current_subject(gfx::ScreenKind kind);
