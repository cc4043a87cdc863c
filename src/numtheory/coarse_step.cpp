// The coarse step of the base, shared by the main loop and the plan view.
#include "numtheory/search.h"

std::int32_t coarse_step(std::int32_t n) {
  const std::int32_t q = n / 30;
  return q >= 2 ? of_getpremproche(q, -1) : 1;
}
