// What the program could not save in this run, for the front ends: the
// window's title names every file not written, with the system's reason,
// until it is written again; the page says each failure in its status line.
#pragma once

#include <functional>
#include <string>

#include "explain/texts.h"

// Starts listening to the program's writes (gfx::set_save_listener), with
// nothing unsaved.
void listen_to_saves();

// Also told of each file not written, with the path and the reason as a
// message shows them (the page's status line). Kept from run to run.
void tell_unsaved_to(std::function<void(const std::string& path, const std::string& reason)> hear);

// " — PORTRAIT.GAL non enregistré (no space left on device)" for each file
// not written since its last failure, in `language`; empty when all are.
std::string unsaved_notice(explain::Language language);
