// Placeholder until the plan view lands.
#include "plan/plan.h"
void AfficheRepartition(std::int32_t&, std::int32_t&) {}
