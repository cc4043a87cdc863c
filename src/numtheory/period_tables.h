// The owner of the three period tables (Nb_PeriodeEntiere, Nb_Periode,
// gl_Deja): the start-up and every harness that draws take them through it.
#pragma once

#include <cstdint>
#include <memory>

class PeriodTables {
 public:
  // Takes the tables from the heap in that order, kTableCapacity zeroed
  // entries each, and points the globals at them; the first that cannot be
  // taken stops the others. `refused` (1, 2 or 3) makes that one fail, as
  // on a machine without memory, so that its path can be tested; 0 none.
  explicit PeriodTables(int refused = 0);
  // Gives the tables back and sets the globals to null, on every way out,
  // also an end that unwinds through the platform's exit.
  ~PeriodTables();
  PeriodTables(const PeriodTables&) = delete;
  PeriodTables& operator=(const PeriodTables&) = delete;

  // The name of the table that could not be taken, as the message of the
  // failed allocation says it, or null when all three are there.
  const char* missing() const { return missing_; }

 private:
  std::unique_ptr<std::int16_t[]> whole_;
  std::unique_ptr<std::int16_t[]> cycle_;
  std::unique_ptr<std::int32_t[]> chord_keys_;
  const char* missing_ = nullptr;
};
