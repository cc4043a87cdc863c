// Entry point: the platform layer takes its options, then runs the program.
#include "app/app.h"
#include "graphics/platform.h"

int main(int argc, char** argv) { return gfx::run(argc, argv, &rosace_main); }
