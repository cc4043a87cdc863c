// The remainders of every fraction k/n for the largest prime the program
// reaches: the inner cost of a full figure.
#include <benchmark/benchmark.h>

#include "numtheory/period_tables.h"
#include "numtheory/periods.h"

namespace {

void BM_PeriodeNb5501(benchmark::State& state) {
  const PeriodTables tables;
  std::int32_t m = 1;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    benchmark::DoNotOptimize(of_getperiodeNb(5501, 2, m));
    m = m % 5500 + 1;
  }
}
BENCHMARK(BM_PeriodeNb5501);

void BM_Periode5501(benchmark::State& state) {
  std::int32_t b = 2;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own counter
    benchmark::DoNotOptimize(of_getperiode(5501, b));
    b = b % 5499 + 2;
  }
}
BENCHMARK(BM_Periode5501);

}  // namespace
