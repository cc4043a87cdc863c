// The keys the help page names are the program's: each piece the page draws
// in the colour of its keys is read here as the keys it names with what the
// page says they do, and each of those is a row of the program's table of
// keys with that action. The page's texts stay as they are; a key piece this
// test does not read fails it, so that a key added to the page is held to
// the table too.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "help/help.h"
#include "keys/keys.h"

namespace {

using keys::Action;

struct Named {
  std::string word;
  Action action;
};

std::vector<Named> function_keys(std::string_view prefix, Action action) {
  std::vector<Named> out;
  for (int k = 1; k <= 12; ++k) out.push_back({std::string(prefix) + std::to_string(k), action});
  return out;
}

// Each key piece of the page (code page 437: 0x18, 0x19, 0x1B, 0x1A are the
// arrows up, down, left, right) with the keys it names.
std::vector<Named> keys_of_piece(std::string_view text) {
  if (text == "\x18 \x19") return {{"Up", Action::kNumberUp}, {"Down", Action::kNumberDown}};
  if (text == "\x1b \x1a") return {{"Left", Action::kBaseDown}, {"Right", Action::kBaseUp}};
  if (text == "<Ctrl> \x18 \x19 \x1b \x1a")
    return {{"Ctrl-Up", Action::kTenPrimesUp},
            {"Ctrl-Down", Action::kTenPrimesDown},
            {"Ctrl-Left", Action::kBaseCoarseDown},
            {"Ctrl-Right", Action::kBaseCoarseUp}};
  if (text == "<Alt>  \x18 \x19 \x1b \x1a")
    return {{"Alt-Up", Action::kNextPrime},
            {"Alt-Down", Action::kPreviousPrime},
            {"Alt-Left", Action::kPreviousSinglePeriodBase},
            {"Alt-Right", Action::kNextSinglePeriodBase}};
  if (text == "<PgUp><PgDn>") return {{"PgUp", Action::kFiftyPrimesUp}, {"PgDn", Action::kFiftyPrimesDown}};
  if (text == "- +") return {{"-", Action::kBaseMinus}, {"+", Action::kBasePlus}};
  if (text == "<Fin>") return {{"End", Action::kPlanView}};
  if (text == "<Enter>") return {{"Enter", Action::kRedraw}};
  if (text == "x ou X") return {{"x", Action::kRandomPair}, {"X", Action::kRandomPair}};
  if (text == "c ou C") return {{"c", Action::kRandomPrimePair}, {"C", Action::kRandomPrimePair}};
  if (text == "v ou V") return {{"v", Action::kRandomBaseOfNumber}, {"V", Action::kRandomBaseOfNumber}};
  if (text == "e ou E") return {{"e", Action::kScreenSaver}, {"E", Action::kScreenSaver}};
  if (text == "[.]") return {{".", Action::kEditMode}};
  if (text == "F1 \205 F12") return function_keys("F", Action::kRecall);
  if (text == "<Shift>") return function_keys("Shift-F", Action::kRecallShift);
  if (text == "<Ctrl>Fx ou <Alt>Fx") {
    std::vector<Named> out = function_keys("Ctrl-F", Action::kSaveCtrl);
    for (Named& alt : function_keys("Alt-F", Action::kSaveAlt)) out.push_back(alt);
    return out;
  }
  if (text == "h ou H") return {{"h", Action::kHelpPage}, {"H", Action::kHelpPage}};
  if (text == "<Esc>") return {{"Esc", Action::kQuit}};
  return {};
}

TEST(HelpKeys, EveryKeyThePageNamesIsAKeyOfTheProgramDoingWhatThePageSays) {
  int pieces = 0;
  for (const HelpPiece& piece : help_pieces()) {
    if (piece.colour != kHelpKeyColour) continue;
    ++pieces;
    const std::vector<Named> named = keys_of_piece(piece.text);
    EXPECT_FALSE(named.empty()) << "a key piece of the help page that names no key read here: "
                                << std::string(piece.text) << " (row " << piece.y << ")";
    for (const Named& key : named) {
      const keys::Key* row = keys::find(key.word);
      ASSERT_NE(row, nullptr) << key.word << " named by " << std::string(piece.text);
      EXPECT_EQ(row->action, key.action) << key.word << " named by " << std::string(piece.text);
    }
  }
  EXPECT_GT(pieces, 0);  // the page has its keys in their colour
}

}  // namespace
