// The edit mode: a number and a base typed on the console.
#pragma once

#include <cstdint>

void GetNbBaseEntree(std::int32_t& number, std::int32_t& base);
