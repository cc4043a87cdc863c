// A fixture that owns the two period tables for a test, as the start-up
// does, with a guard zone after each so that a write past the capacity is
// seen (and caught by the address sanitizer in a sanitized build).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numtheory/periods.h"

class PeriodTables : public ::testing::Test {
 protected:
  static constexpr std::int16_t kMarque = 0x5A5A;
  static constexpr std::int32_t kGarde = 64;

  void SetUp() override {
    entiere_.assign(kTableCapacity + kGarde, kMarque);
    periode_.assign(kTableCapacity + kGarde, kMarque);
    Nb_PeriodeEntiere = entiere_.data();
    Nb_Periode = periode_.data();
  }

  void TearDown() override {
    for (std::int32_t i = kTableCapacity; i < kTableCapacity + kGarde; ++i) {
      ASSERT_EQ(entiere_[i], kMarque) << "Nb_PeriodeEntiere written past its capacity at " << i;
      ASSERT_EQ(periode_[i], kMarque) << "Nb_Periode written past its capacity at " << i;
    }
    Nb_PeriodeEntiere = nullptr;
    Nb_Periode = nullptr;
  }

  // Marks every entry again, so that a call's writes can be seen.
  void Remarque() {
    std::fill(entiere_.begin(), entiere_.end(), kMarque);
    std::fill(periode_.begin(), periode_.end(), kMarque);
  }

  std::vector<std::int16_t> CycleLu() const {
    return {periode_.begin(), periode_.begin() + Nb_LongPeriode + 1};
  }

  std::vector<std::int16_t> entiere_, periode_;
};
