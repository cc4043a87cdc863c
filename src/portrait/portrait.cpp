// Placeholder until the gallery lands.
#include "portrait/portrait.h"
std::int32_t PortraitNbBse[15][4] = {};
std::string NomFicPortrait;
int SetPortrait() { return 0; }
void GetPortrait() {}
void EnregistrePortrait(int, int, std::int32_t, std::int32_t) {}
