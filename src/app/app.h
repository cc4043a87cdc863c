// The application: start-up, the main loop and its screens, the shutdown.
#pragma once

// The program's own main, run under the platform layer (gfx::run).
int rosace_main(int argc, char** argv);
