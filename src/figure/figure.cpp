// Placeholder until the figure lands.
#include "figure/figure.h"
void GraphePremBase(std::int32_t, std::int32_t) {}
std::int32_t GraphePremBaseDivNb(std::int32_t, std::int32_t, std::int32_t) { return 0; }
