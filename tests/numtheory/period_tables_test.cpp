// The owner of the period tables: what it takes, what a refused allocation
// leaves, and that it gives everything back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numtheory/limits.h"
#include "numtheory/period_tables.h"
#include "numtheory/periods.h"

namespace {

bool none_held() { return Nb_PeriodeEntiere == nullptr && Nb_Periode == nullptr && gl_Deja == nullptr; }

TEST(PeriodTablesOwner, HoldsThreeZeroedTablesForItsLifetime) {
  ASSERT_TRUE(none_held());
  {
    const PeriodTables tables;
    EXPECT_EQ(tables.missing(), nullptr);
    ASSERT_FALSE(Nb_PeriodeEntiere == nullptr || Nb_Periode == nullptr || gl_Deja == nullptr);
    for (std::int32_t i = 0; i < kTableCapacity; ++i) {
      ASSERT_EQ(Nb_PeriodeEntiere[i], 0) << i;
      ASSERT_EQ(Nb_Periode[i], 0) << i;
      ASSERT_EQ(gl_Deja[i], 0) << i;
    }
    // The largest number the tables hold can be expanded in them.
    EXPECT_GT(of_getperiodeNb(5501, 2, 1), 0);
  }
  EXPECT_TRUE(none_held());
}

TEST(PeriodTablesOwner, ARefusedTableIsNamedAndNoneIsHeld) {
  const struct {
    int refused;
    const char* name;
  } cases[] = {{1, "Nb_PeriodeEntiere"}, {2, "Nb_Periode"}, {3, "gl_Deja"}};
  for (const auto& c : cases) {
    {
      const PeriodTables tables(c.refused);
      ASSERT_NE(tables.missing(), nullptr) << c.refused;
      EXPECT_EQ(std::string(tables.missing()), c.name);
      EXPECT_TRUE(none_held()) << c.refused;
      EXPECT_EQ(of_getperiodeNb(13, 2, 1), 0) << "no table to expand in";
    }
    EXPECT_TRUE(none_held()) << c.refused;
  }
}

TEST(PeriodTablesOwnerDeathTest, OneOwnerAtATime) {
  const PeriodTables first;
  EXPECT_DEATH({ const PeriodTables second; }, "");
}

}  // namespace
