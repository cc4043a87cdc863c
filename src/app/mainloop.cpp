// The main loop: one key, one action from the key table, one figure, until
// the last key read is Esc. Beside the table, the actions that open another
// screen: the character table, the plan view, the edit mode, the help page,
// the screen saver and the gallery's save page.
#include "app/mainloop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/editmode.h"
#include "app/key_actions.h"
#include "app/key_moves.h"
#include "app/motion.h"
#include "app/random_pairs.h"
#include "app/screen_subject.h"
#include "app/state.h"
#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "help/help.h"
#include "keys/keys.h"
#include "plan/plan.h"
#include "portrait/portrait.h"

namespace {

// A row of the key table: an action with its argument, or a move of the pair.
struct KeyRow {
  std::int16_t value = 0;  // as LitTouche returns it (dos_keys.h)
  KeyAction action = nullptr;
  int k = 0;
  moves::PairMove move = nullptr;
};

bool redraw(LoopPass&, int) { return true; }
bool quit(LoopPass&, int) { return false; }

// ---------------------------------------------------------------- other screens

bool character_table(LoopPass& pass, int) {
  show_current_subject(gfx::ScreenKind::kCharacterTable);
  gfx::clearviewport();
  gfx::setcolor(15);
  for (int j = 0; j < 256; ++j) {
    // "%3d %c": the character 0 ends the text, so only its number shows.
    std::string text = strprintf("%3d ", j);
    if (j != 0) text += static_cast<char>(j);
    gfx::outtextxy((j / 25) * 50 + 1, (j % 25) * 14 + 14, text);
  }
  gfx::setcolor(13);
  gfx::outtextxy(kPromptX, kPromptY, "Appuyez sur une touche pour continuer");
  pass.last_key = wait_for_key();
  return true;
}

bool plan_view(LoopPass&, int) {
  AfficheRepartition(gl_Nombre, gl_Base);
  return true;
}

bool edit_mode(LoopPass&, int) {
  show_current_subject(gfx::ScreenKind::kEditMode);
  GetNbBaseEntree(gl_Nombre, gl_Base);
  return true;
}

bool help_page(LoopPass&, int) {
  show_current_subject(gfx::ScreenKind::kHelp);
  Help();
  return true;
}

bool screen_saver_plain(LoopPass& pass, int) { return screen_saver(false, pass.last_key); }

bool screen_saver_rule816(LoopPass& pass, int) {
  pass.rule816 = true;
  return screen_saver(pass.rule816, pass.last_key);
}

// ---------------------------------------------------------------- gallery

bool keep_as_f12(LoopPass&, int) {
  gfx::clearviewport();
  PortraitNbBse[12][0] = gl_Nombre;
  PortraitNbBse[12][1] = gl_Base;
  portrait_saved(SetPortrait());
  return true;
}

bool save_ctrl_f(LoopPass&, int k) {
  show_current_subject(gfx::ScreenKind::kSaveDialog);
  EnregistrePortrait(0, k, gl_Nombre, gl_Base);
  return true;
}

bool save_alt_f(LoopPass&, int k) {
  show_current_subject(gfx::ScreenKind::kSaveDialog);
  EnregistrePortrait(1, k, gl_Nombre, gl_Base);
  return true;
}

// ---------------------------------------------------------------- the key table

// What each action of the program's key table (keys/keys.h) that is not a
// move of the pair (key_moves.h) does here, with the row's argument.
struct Binding {
  keys::Action action;
  KeyAction act;
};
using keys::Action;
constexpr Binding kBindings[] = {
    {Action::kRedraw, redraw},
    {Action::kQuit, quit},
    {Action::kCharacterTable, character_table},
    {Action::kInvertBase, invert_base},
    {Action::kRandomPair, random_pair},
    {Action::kRandomPrimePair, random_prime_pair},
    {Action::kRandomBaseOfNumber, random_base_of_number},
    {Action::kScreenSaver, screen_saver_plain},
    {Action::kScreenSaverRule816, screen_saver_rule816},
    {Action::kEditMode, edit_mode},
    {Action::kPlanView, plan_view},
    {Action::kHelpPage, help_page},
    {Action::kKeepAsF12, keep_as_f12},
    {Action::kDrawSlowly, draw_slowly},
    {Action::kPlayWalk, play_walk},
    {Action::kRecall, recall_f},
    {Action::kRecallShift, recall_shift_f},
    {Action::kSaveCtrl, save_ctrl_f},
    {Action::kSaveAlt, save_alt_f},
};

// Each action of the main loop is a move or bound once, and only those.
constexpr bool bound_once(Action action) {
  int n = key_moves::move_rows(action);
  for (const Binding& b : kBindings) n += b.action == action ? 1 : 0;
  return n == (keys::in_main_loop(action) ? 1 : 0);
}
constexpr bool every_action_bound_once() {
  for (const keys::Key& key : keys::kKeys)
    if (!bound_once(key.action)) return false;
  for (const Binding& b : kBindings)
    if (!bound_once(b.action)) return false;
  for (const key_moves::ActionMove& row : key_moves::kActionMoves)
    if (!bound_once(row.action)) return false;
  return true;
}
static_assert(every_action_bound_once(), "an action of the main loop has no binding, or two");

constexpr const Binding& binding(Action action) {
  for (const Binding& b : kBindings)
    if (b.action == action) return b;
  return kBindings[0];  // never reached: every action is bound (above)
}

// The program's keys that the main loop answers; a value in no row does
// nothing and draws nothing.
constexpr std::size_t kLoopKeys =
    std::count_if(keys::kKeys.begin(), keys::kKeys.end(),
                  [](const keys::Key& key) { return keys::in_main_loop(key.action); });
constexpr auto kKeyTable = [] {
  std::array<KeyRow, kLoopKeys> table{};
  std::size_t i = 0;
  for (const keys::Key& key : keys::kKeys) {
    if (!keys::in_main_loop(key.action)) continue;
    if (key_moves::move_rows(key.action) == 1) {
      table[i++] = {.value = key.value, .k = key.k, .move = key_moves::move_of(key.action)};
    } else {
      table[i++] = {.value = key.value, .action = binding(key.action).act, .k = key.k};
    }
  }
  return table;
}();

// The motion's keys (motion.h) are the table's.
static_assert(keys::find_value(kDrawSlowlyKey)->action == Action::kDrawSlowly &&
              keys::find_value(kDrawSlowlyKeyUpper)->action == Action::kDrawSlowly &&
              keys::find(kDrawSlowlyWord)->value == kDrawSlowlyKey);
static_assert(keys::find_value(kPlayKey)->action == Action::kPlayWalk &&
              keys::find_value(kPlayKeyUpper)->action == Action::kPlayWalk);
constexpr bool walk_keys_are_moves() {
  for (const WalkKey& walk : kWalkKeys) {
    if (!keys::names_a_key(walk.word)) return false;
    const keys::Key* key = keys::find(walk.word);
    if (key->value != walk.value || key_moves::move_rows(key->action) != 1) return false;
  }
  return true;
}
static_assert(walk_keys_are_moves(), "a walk's key is no move of the pair of the table");

const KeyRow* find_row(std::int16_t value) {
  const auto* row = std::find_if(std::begin(kKeyTable), std::end(kKeyTable),
                                 [value](const KeyRow& r) { return r.value == value; });
  return row == std::end(kKeyTable) ? nullptr : row;
}

}  // namespace

void main_loop(std::int16_t last_key) {
  LoopPass pass{.last_key = last_key};
  for (;;) {
    if (gfx::kbhit_idle()) {
      pass.rule816 = false;
      pass.last_key = LitTouche();
      if (const KeyRow* row = find_row(pass.last_key)) {
        bool draw = true;
        if (row->move != nullptr) {
          // The walk a play repeats is the last one walked.
          if (is_walk_key(pass.last_key)) play_choice().move = pass.last_key;
          apply_move(row->move);
        } else {
          draw = row->action(pass, row->k);
        }
        if (draw) GraphePremBase(gl_Nombre, gl_Base);
      }
    }
    if (pass.last_key == dos_key::kEsc) break;
  }
}
