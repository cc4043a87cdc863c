// The words of the front ends for what the screen shows: the window's title
// and the page's panel, from the explanation, for a subject of show_subject
// (graphics/subject.h). The entry points hand these to their backends.
#pragma once

#include <string>
#include <string_view>

#include "graphics/platform/platform.h"

// The window's title (UTF-8) in the language of the environment.
std::string subject_title(const gfx::Subject& subject);

// The page's panel as the JSON its explain.js reads, in the page's
// `language` ("fr", "en"; English for any other); empty for a screen the
// panel does not explain, which leaves the panel as it is.
std::string subject_panel(const gfx::Subject& subject, std::string_view language);
