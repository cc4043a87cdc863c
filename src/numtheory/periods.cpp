// Periods of a base modulo a number and the shared period tables.
#include "numtheory/periods.h"

std::int16_t* Nb_PeriodeEntiere = nullptr;
std::int16_t* Nb_Periode = nullptr;
std::int32_t* gl_Deja = nullptr;
std::int32_t Nb_LongPeriode = 0;
std::int32_t gl_NbDeja = 0;
std::int32_t gl_CompteurPeriode = 0;
