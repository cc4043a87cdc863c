// A fixture that lends the number theory two period tables of its own in
// place of their owner's (period_tables.h), each with a guard zone after
// its capacity, so that a write past the capacity is seen also where the
// address sanitizer does not run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numtheory/periods.h"

class GuardedTables : public ::testing::Test {
 protected:
  static constexpr std::int16_t kMark = 0x5A5A;
  static constexpr std::int32_t kGuard = 64;

  void SetUp() override {
    whole_.assign(kTableCapacity + kGuard, kMark);
    period_.assign(kTableCapacity + kGuard, kMark);
    Nb_PeriodeEntiere = whole_.data();
    Nb_Periode = period_.data();
  }

  void TearDown() override {
    for (std::int32_t i = kTableCapacity; i < kTableCapacity + kGuard; ++i) {
      ASSERT_EQ(whole_[static_cast<std::size_t>(i)], kMark)
          << "Nb_PeriodeEntiere written past its capacity at " << i;
      ASSERT_EQ(period_[static_cast<std::size_t>(i)], kMark)
          << "Nb_Periode written past its capacity at " << i;
    }
    Nb_PeriodeEntiere = nullptr;
    Nb_Periode = nullptr;
  }

  // Marks every entry again, so that a call's writes can be seen.
  void mark_again() {
    std::fill(whole_.begin(), whole_.end(), kMark);
    std::fill(period_.begin(), period_.end(), kMark);
  }

  std::vector<std::int16_t> cycle_read() const {
    return {period_.begin(), period_.begin() + Nb_LongPeriode + 1};
  }

  std::vector<std::int16_t> whole_, period_;
};
