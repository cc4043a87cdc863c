// Placeholder until the start-up and main loop land.
#include "app/app.h"
int rosace_main(int, char**) { return 0; }
