// The owner of the period tables.
#include "numtheory/period_tables.h"

#include <cstdlib>
#include <new>

#include "numtheory/limits.h"
#include "numtheory/periods.h"

namespace {

template <typename T>
std::unique_ptr<T[]> take(int rank, int refused) {
  if (rank == refused) return nullptr;
  return std::unique_ptr<T[]>(new (std::nothrow) T[kTableCapacity]());
}

}  // namespace

PeriodTables::PeriodTables(int refused) {
  // One owner at a time: a second one would free the first one's tables.
  if (Nb_PeriodeEntiere != nullptr || Nb_Periode != nullptr || gl_Deja != nullptr) std::abort();
  whole_ = take<std::int16_t>(1, refused);
  if (!whole_) {
    missing_ = "Nb_PeriodeEntiere";
    return;
  }
  cycle_ = take<std::int16_t>(2, refused);
  if (!cycle_) {
    missing_ = "Nb_Periode";
    return;
  }
  chord_keys_ = take<std::int32_t>(3, refused);
  if (!chord_keys_) {
    missing_ = "gl_Deja";
    return;
  }
  Nb_PeriodeEntiere = whole_.get();
  Nb_Periode = cycle_.get();
  gl_Deja = chord_keys_.get();
}

PeriodTables::~PeriodTables() {
  if (missing_ != nullptr) return;
  Nb_PeriodeEntiere = nullptr;
  Nb_Periode = nullptr;
  gl_Deja = nullptr;
}
