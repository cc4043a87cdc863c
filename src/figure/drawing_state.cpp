// The figure's drawing state.
#include "figure/drawing_state.h"

std::int32_t gl_NbDeja = 0;
std::int32_t gl_CompteurPeriode = 0;
