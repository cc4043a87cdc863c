// Placeholder until the edit mode lands.
#include "app/editmode.h"
void GetNbBaseEntree(std::int32_t&, std::int32_t&) {}
