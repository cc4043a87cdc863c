// The keys of the plan view: exits, moves of the base and the number, the
// choice of a multiple, interruptions, and the entry guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "plan/plan_interne.h"
#include "plan_harness.h"
#include "theorie.h"

namespace plan_test {
namespace {

using rosace_test::right_text_line;
using rosace_test::text_line;

bool Redessine(const PlanVisit& v, int touche) {
  const auto t = v.trace.after_key(touche - 1);
  return std::count(t.begin(), t.end(), "clear") == 1;
}

int Cloches(const PlanVisit& v, int touche) {
  const auto t = v.trace.after_key(touche - 1);
  return static_cast<int>(std::count(t.begin(), t.end(), "bell"));
}

struct CasTouche {
  const char* nom;
  std::int32_t n, b;
  const char* touche;
  std::int32_t n_apres, b_apres;
  bool complet;  // full drawing, else the base panel only
  int cloches;  // the plan of 2 rings its red verdict
};

class Touche : public ::testing::TestWithParam<CasTouche> {};

TEST_P(Touche, MovesThePairAndRedraws) {
  const CasTouche& c = GetParam();
  const PlanVisit v = open_plan(c.n, c.b, std::string(c.touche) + " Enter");
  ASSERT_EQ(v.status, 0);
  EXPECT_EQ(v.number, c.n_apres);
  EXPECT_EQ(v.base, c.b_apres);
  EXPECT_EQ(Redessine(v, 1), c.complet);
  EXPECT_EQ(Cloches(v, 1), c.cloches);
  // Every answer ends with the prompt.
  const auto t = v.trace.after_key(0);
  EXPECT_EQ(t.back(), text_line(1, 463, 13, "Appuyez sur une touche"));
}

// The expected bases of the multi-prime keys, searched the plain way.
std::int32_t PetiteBase(std::int32_t p, std::int32_t depart, int sens) {
  std::int32_t s = (depart + p) % p;
  while (!(RacinePrimitive(p, s) && Inverse(p, s) >= s)) s = (s + sens + p) % p;
  return s;
}

std::int32_t PremiersDepuis(std::int32_t n, int fois, int sens) {
  for (int k = 0; k < fois; ++k) {
    do n += sens; while (!Premier(n));
  }
  return n;
}

INSTANTIATE_TEST_SUITE_P(
    PlanTouches, Touche,
    ::testing::Values(
        CasTouche{"Right", 13, 12, "Right", 13, 0, false, 0},
        CasTouche{"Left", 13, 0, "Left", 13, 12, false, 0},
        CasTouche{"CtrlRightSmall", 59, 3, "Ctrl-Right", 59, 4, false, 0},
        CasTouche{"CtrlRight1000", 1000, 990, "Ctrl-Right", 1000, 21, false, 0},
        CasTouche{"CtrlLeft1000", 1000, 10, "Ctrl-Left", 1000, 979, false, 0},
        CasTouche{"PlusWraps", 7, 6, "+", 8, 0, true, 1},
        CasTouche{"PlusInside", 7, 2, "+", 7, 3, false, 0},
        CasTouche{"PlusAtTheTop", 5500, 5499, "+", 5500, 0, false, 0},
        CasTouche{"MinusWraps", 8, 1, "-", 7, 0, true, 1},
        CasTouche{"MinusAtTwo", 2, 1, "-", 2, 0, false, 0},
        CasTouche{"Up", 13, 5, "Up", 14, 5, true, 0},
        CasTouche{"UpAtTheTop", 5500, 7, "Up", 5500, 7, true, 0},
        CasTouche{"Down", 13, 5, "Down", 12, 5, true, 0},
        CasTouche{"DownAtTwo", 2, 1, "Down", 2, 1, true, 1},
        CasTouche{"AltUp", 13, 5, "Alt-Up", 17, 5, true, 0},
        CasTouche{"AltUpAtTheTop", 5501, 5, "Alt-Up", 5501, 5, true, 0},
        CasTouche{"AltDown", 13, 5, "Alt-Down", 11, 5, true, 0},
        CasTouche{"AltDownAtTwo", 2, 1, "Alt-Down", 2, 1, true, 1},
        CasTouche{"AltRightOnAPrime", 13, 2, "Alt-Right", 13, 6, false, 0},
        CasTouche{"AltRightOnAComposite", 14, 2, "Alt-Right", 17, 3, true, 0},
        CasTouche{"AltLeftAtThree", 3, 0, "Alt-Left", 3, 2, false, 0},
        CasTouche{"AltLeftOnAComposite", 14, 2, "Alt-Left", 13, 11, true, 0},
        CasTouche{"AltRightAtTheTop", 5500, 1, "Alt-Right", 5483, 2, true, 0},
        CasTouche{"CtrlUp", 13, 3, "Ctrl-Up", 53, PetiteBase(53, 2, -1), true, 0},
        CasTouche{"CtrlDown", 101, 3, "Ctrl-Down", PremiersDepuis(101, 10, -1),
                  PetiteBase(PremiersDepuis(101, 10, -1), 4, +1), true, 0},
        CasTouche{"PgUp", 13, 0, "PgUp", PremiersDepuis(13, 50, +1),
                  PetiteBase(PremiersDepuis(13, 50, +1), -1, -1), true, 0},
        CasTouche{"PgDnStopsAtTwo", 101, 7, "PgDn", 2, 1, true, 1},
        CasTouche{"UnknownKey", 13, 5, "Space", 13, 5, true, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(PlanTouches, HelpThenAFullDrawing) {
  for (const char* aide : {"h", "H"}) {
    // The help page takes the next key itself; the plan is then drawn again.
    const PlanVisit v = open_plan(13, 5, std::string(aide) + " Space Enter");
    EXPECT_EQ(v.number, 13);
    EXPECT_EQ(v.base, 5);
    const auto t = v.trace.after_key(1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "clear"), 1);
    EXPECT_NE(std::find(t.begin(), t.end(), text_line(1, 1, 2, "Premier=13")), t.end());
    EXPECT_EQ(v.trace.lines_with("key").size(), 3u);
  }
}

TEST(PlanTouches, AltRightOnAPrimeUsesThePrimePanel) {
  // From an interrupted or full plan alike, only MajBasePremier runs.
  const PlanVisit v = open_plan(13, 2, "Alt-Right Enter");
  const auto t = v.trace.after_key(0);
  EXPECT_NE(std::find(t.begin(), t.end(), text_line(1, 15, 2, "Base   =6")), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), text_line(1, 43, 14, "P\x82" "riode unique")), t.end());
}

TEST(PlanTouches, EscRestoresTheEntryPairAfterMoves) {
  const PlanVisit v = open_plan(13, 5, "Up Alt-Up Right Right Ctrl-Up - Esc");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.number, 13);
  EXPECT_EQ(v.base, 5);
  // Leaving draws nothing.
  EXPECT_EQ(v.trace.back().rfind("exit", 0), 0u);
  EXPECT_EQ(v.trace.after_key(6).size(), 1u);
}

TEST(PlanTouches, EnterAndEndLeaveWithTheMovedPair) {
  for (const char* sortie : {"Enter", "End"}) {
    const PlanVisit v = open_plan(13, 5, std::string("Up Right ") + sortie);
    EXPECT_EQ(v.number, 14) << sortie;
    EXPECT_EQ(v.base, 6) << sortie;
    EXPECT_EQ(v.trace.after_key(2).size(), 1u) << "nothing drawn on leaving";
  }
}

TEST(PlanTouches, UsedUpKeyboardLeavesLikeEsc) {
  const PlanVisit v = open_plan(13, 5, "Up");
  EXPECT_EQ(v.number, 13);
  EXPECT_EQ(v.base, 5);
}

TEST(PlanTouches, FunctionKeysPickAListedMultiple) {
  PlanVisit v = open_plan(7, 1, "F1");
  EXPECT_EQ(v.number, 7);
  EXPECT_EQ(v.base, 3);
  EXPECT_EQ(v.trace.after_key(0).size(), 1u);
  // Beyond the list: leave with the base unchanged.
  v = open_plan(7, 1, "F2");
  EXPECT_EQ(v.base, 1);
  EXPECT_EQ(v.trace.lines_with("key").size(), 1u);
  v = open_plan(13, 1, "F2");
  EXPECT_EQ(v.base, 6);
  v = open_plan(17, 4, "F1");
  EXPECT_EQ(v.base, 4);
  // The list survives moves of the base.
  v = open_plan(13, 1, "Right Right Left F1");
  EXPECT_EQ(v.base, 2);
  // The list follows a change of number.
  v = open_plan(13, 1, "Alt-Up F1");
  EXPECT_EQ(v.number, 17);
  EXPECT_EQ(v.base, 1);
  v = open_plan(4951, 1, "F10");
  EXPECT_EQ(v.base, 990);
}

TEST(PlanTouches, APendingKeyInterruptsTheSpokeLoop) {
  // Space starts a full drawing that x cuts short after base 1; x is then
  // read and draws the whole plan again.
  const PlanVisit v = open_plan(7, 1, "Space !x Enter");
  const auto coupe = v.trace.after_key(0);
  for (const std::string& l : coupe) {
    EXPECT_EQ(l.find("trique"), std::string::npos) << "no verdict: " << l;
    EXPECT_EQ(l.find("Multiples"), std::string::npos) << l;
  }
  EXPECT_NE(std::find(coupe.begin(), coupe.end(), text_line(1, 15, 2, "Base   =1")), coupe.end());
  const auto complet = v.trace.after_key(1);
  EXPECT_NE(std::find(complet.begin(), complet.end(), right_text_line(71, 15, "AntiSym\x82" "trique")), complet.end());
  EXPECT_NE(std::find(complet.begin(), complet.end(), text_line(1, 99, 15, "3/5")), complet.end());
}

TEST(PlanTouches, AMoveOnAnInterruptedPlanKeepsItIncomplete) {
  const PlanVisit v = open_plan(13, 1, "Space !Right Enter");
  EXPECT_EQ(v.base, 2);
  EXPECT_FALSE(Redessine(v, 2));
  // Only base 1 was handled, and it has no spoke: the centre is dark, and no
  // hint was drawn; F1 then finds no multiple.
  EXPECT_EQ(v.at(319, 240), 0);
  const PlanVisit f = open_plan(13, 1, "Space !Right F1");
  EXPECT_EQ(f.base, 2);
}

TEST(PlanTouches, APendingKeyInterruptsBothCompositeLoops) {
  // Enter arrives with Space and stops the redraw it starts: the screen left
  // is the cut plan. Modulo 15 the self-inverse bases are 1, 4, 11 and 14.
  const PlanVisit v = open_plan(15, 2, "Space !Enter");
  EXPECT_EQ(v.trace.lines_with("key").size(), 2u);
  const auto coupe = v.trace.after_key(0);
  EXPECT_NE(std::find(coupe.begin(), coupe.end(), text_line(1, 57, 13, "TotPer=14")), coupe.end());
  const auto au = [&](std::int32_t i, int r) { return v.at(Point(15, i, r).first, Point(15, i, r).second); };
  EXPECT_EQ(au(1, 239), 13);
  EXPECT_EQ(au(4, 239), 0);
  EXPECT_EQ(au(14, 239), 0);
  // The stroke loop drew base 1 (total period 14 of 14: to the centre) only.
  const auto [x1, y1] = Point(15, 1, 220);
  for (const auto& [x, y] : PixelsBres(x1, y1, 319, 240)) EXPECT_NE(v.at(x, y), 0);
  EXPECT_EQ(au(3, 220), 0);
  EXPECT_EQ(au(7, 220), 0);
}

TEST(PlanTouches, ACutPrimePlanHasNoHintNorVerdict) {
  const PlanVisit v = open_plan(13, 1, "Space !Enter");
  EXPECT_EQ(v.at(319, 240), 0);  // base 1 has no spoke, and no other was drawn
  for (const std::string& l : v.trace.after_key(0)) {
    EXPECT_EQ(l.find("trique"), std::string::npos) << l;
    EXPECT_EQ(l.find("=> "), std::string::npos) << l;
  }
  EXPECT_EQ(v.trace.lines_with("bell").size(), 0u);
}

TEST(PlanEntree, ANumberOutsideTheTablesDoesNotOpenTheView) {
  for (std::int32_t n : {-3, 0, 1, 5551, 100000}) {
    const PlanVisit v = open_plan(n, 0, "Enter");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.number, n);
    EXPECT_EQ(v.trace.lines_with("clear").size(), 0u) << n;
    EXPECT_EQ(v.trace.lines_with("key").size(), 0u) << n;
  }
  const PlanVisit negatif = open_plan(13, -1, "Enter");
  EXPECT_EQ(negatif.trace.lines_with("clear").size(), 0u);
  // The largest number the tables hold opens (composite, 5550 = 2x3x5^2x37).
  const PlanVisit haut = open_plan(5550, 1, "Enter");
  EXPECT_TRUE(haut.trace.has_line(text_line(1, 15, 13, "n=2x3x5^2x37")));
}

TEST(PlanEntree, AllocationFailureEndsTheProgramWithStatusOne) {
  ::setenv("ROSACE_FAIL_PLAN_ALLOC", "1", 1);
  const PlanVisit v = open_plan(13, 5, "Enter");
  ::unsetenv("ROSACE_FAIL_PLAN_ALLOC");
  EXPECT_EQ(v.status, 1);
  EXPECT_FALSE(v.screen_read);
  EXPECT_TRUE(v.trace.has_line("clear"));
  EXPECT_TRUE(v.trace.has_line("console \"Erreur d'allocation m\\x82moire pour li_PerUniq\\x0a\""));
  EXPECT_EQ(v.trace.back(), "exit 1");
  EXPECT_EQ(v.trace.lines_with("key").size(), 0u);
}

TEST(PlanUnitaire, CoarseStep) {
  EXPECT_EQ(PasGrossier(59), 1);
  EXPECT_EQ(PasGrossier(60), 2);
  EXPECT_EQ(PasGrossier(1000), 31);
  EXPECT_EQ(PasGrossier(5501), 181);
}

TEST(PlanUnitaire, VerdictSteps) {
  const auto sym = EtapesVerdict(13, true, false);
  ASSERT_EQ(sym.size(), 1u);
  EXPECT_EQ(sym[0].couleur, 15);
  EXPECT_EQ(sym[0].y, 71);
  EXPECT_TRUE(sym[0].cloches.empty());
  const auto sym_rouge = EtapesVerdict(7, true, false);
  EXPECT_EQ(sym_rouge[0].couleur, 5);
  EXPECT_EQ(sym_rouge[0].cloches, std::vector<std::string>{"\a"});
  const auto anti = EtapesVerdict(7, false, true);
  ASSERT_EQ(anti.size(), 1u);
  EXPECT_EQ(anti[0].texte, "AntiSym\x82" "trique");
  EXPECT_EQ(anti[0].couleur, 15);
  const auto anti_rouge = EtapesVerdict(13, false, true);
  EXPECT_EQ(anti_rouge[0].couleur, 5);
  EXPECT_EQ(anti_rouge[0].cloches.size(), 1u);
  const auto ni = EtapesVerdict(13, false, false);
  ASSERT_EQ(ni.size(), 1u);
  EXPECT_EQ(ni[0].texte, "ASym\x82" "trique");
  EXPECT_EQ(ni[0].y, 85);
  EXPECT_EQ(ni[0].couleur, 5);
  EXPECT_EQ(ni[0].cloches.size(), 1u);
  // Both: "Symétrique", then over it "AntiSym et Sym!" in 14 with three bells at once.
  const auto deux = EtapesVerdict(13, true, true);
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0].texte, "Sym\x82" "trique");
  EXPECT_EQ(deux[1].texte, "AntiSym et Sym!");
  EXPECT_EQ(deux[1].couleur, 14);
  EXPECT_EQ(deux[1].y, 71);
  EXPECT_EQ(deux[1].cloches, (std::vector<std::string>{"\a", "\a\a\a"}));
  const auto deux_attendu = EtapesVerdict(3, true, true);
  EXPECT_EQ(deux_attendu[0].cloches.size(), 1u);
  EXPECT_EQ(deux_attendu[1].cloches, std::vector<std::string>{"\a\a\a"});
}

}  // namespace
}  // namespace plan_test
