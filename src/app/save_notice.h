// What the program could not save in this run, for the front ends: the
// window's title names every file not written, with the system's reason,
// until it is written again, and a window's end that could not save says so
// in a message box; the page says each failure in its status line.
#pragma once

#include <functional>
#include <string>

#include "explain/texts.h"

// The window's title for what the screen shows, through which a window run
// is known: its end says in a message box what it could not save.
void note_window_shown();
// Notes whether the shutdown wrote INIT.TXT and the portrait file.
void note_shutdown(bool saved);
// What the end of a window run says in a message box, the window gone,
// when its shutdown could not write a file: each file with the system's
// reason, in `language`; empty when it wrote them or no window was shown.
std::string unsaved_at_end(explain::Language language);

// Starts listening to the program's writes (gfx::set_save_listener), with
// nothing unsaved.
void listen_to_saves();

// Also told of each file not written, with the path and the reason as a
// message shows them (the page's status line). Kept from run to run.
void tell_unsaved_to(std::function<void(const std::string& path, const std::string& reason)> hear);

// " — PORTRAIT.GAL non enregistré (no space left on device)" for each file
// not written since its last failure, in `language`; empty when all are.
std::string unsaved_notice(explain::Language language);
