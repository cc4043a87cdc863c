// The plan view: the dial of all bases of a number.
#pragma once

#include <cstdint>

// Shows the plan of `number`; on return the pair holds the number and base
// chosen in the view, or the entry values after Esc.
void AfficheRepartition(std::int32_t& number, std::int32_t& base);
