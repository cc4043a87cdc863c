// Placeholder until the help page lands.
#include "help/help.h"
void Help() {}
