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
#include "app/motion.h"
#include "app/random_pairs.h"
#include "app/screen_subject.h"
#include "app/state.h"
#include "figure/figure.h"
#include "graphics/platform/platform.h"
#include "graphics/screen.h"
#include "help/help.h"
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

// The moves of the pair: the move applied to the current pair (with its
// bell), then the figure drawn again.
struct MoveRow {
  std::int16_t value = 0;
  moves::PairMove move = nullptr;
};
constexpr MoveRow kMoveRows[] = {
    {'+', moves::base_plus},
    {'-', moves::base_minus},
    {dos_key::kUp, moves::number_up},
    {dos_key::kDown, moves::number_down},
    {dos_key::kRight, moves::base_up},
    {dos_key::kLeft, moves::base_down},
    {dos_key::kCtrlRight, moves::base_coarse_up},
    {dos_key::kCtrlLeft, moves::base_coarse_down},
    {dos_key::kAltUp, moves::next_prime},
    {dos_key::kAltDown, moves::previous_prime},
    {dos_key::kAltRight, moves::next_single_period_base},
    {dos_key::kAltLeft, moves::previous_single_period_base},
    {dos_key::kCtrlUp, moves::ten_primes_up},
    {dos_key::kCtrlDown, moves::ten_primes_down},
    {dos_key::kPgUp, moves::fifty_primes_up},
    {dos_key::kPgDn, moves::fifty_primes_down},
    {dos_key::kCtrlPgUp, moves::rule816_up},
    {dos_key::kCtrlPgDn, moves::rule816_down},
};

// Every other key of the main loop but the function keys; a value in no
// table does nothing and draws nothing.
constexpr KeyRow kPlainRows[] = {
    {dos_key::kEnter, redraw},
    {dos_key::kEsc, quit},
    {'A', character_table},
    {'a', character_table},
    {'I', invert_base},
    {'i', invert_base},
    // Random pairs and the screen saver.
    {'X', random_pair},
    {'x', random_pair},
    {'C', random_prime_pair},
    {'c', random_prime_pair},
    {'V', random_base_of_number},
    {'v', random_base_of_number},
    {'E', screen_saver_plain},
    {'e', screen_saver_plain},
    {'P', screen_saver_rule816},
    {'p', screen_saver_rule816},
    {dos_key::kCtrlE, screen_saver_rule816},
    // The other screens.
    {'.', edit_mode},
    {dos_key::kEnd, plan_view},
    {'H', help_page},
    {'h', help_page},
    // The gallery: Ins keeps the current pair as F12.
    {dos_key::kIns, keep_as_f12},
    // Motion: the figure drawn slowly, the walk played.
    {kDrawSlowlyKey, draw_slowly},
    {kDrawSlowlyKeyUpper, draw_slowly},
    {kPlayKey, play_walk},
    {kPlayKeyUpper, play_walk},
};

// The gallery's function keys: F1 .. F12 and Shift-F1 .. Shift-F12 recall a
// pair, Ctrl-Fk and Alt-Fk open the save page; the row's argument is k.
struct FunctionKeyRow {
  dos_key::Modifier modifier;
  KeyAction action;
};
constexpr FunctionKeyRow kFunctionKeyRows[] = {
    {dos_key::Modifier::kNone, recall_f},
    {dos_key::Modifier::kShift, recall_shift_f},
    {dos_key::Modifier::kCtrl, save_ctrl_f},
    {dos_key::Modifier::kAlt, save_alt_f},
};

constexpr auto kKeyTable = [] {
  std::array<KeyRow, std::size(kMoveRows) + std::size(kPlainRows) +
                         std::size(kFunctionKeyRows) * dos_key::kFunctionKeys>
      table{};
  std::size_t i = 0;
  for (const MoveRow& row : kMoveRows) table[i++] = {.value = row.value, .move = row.move};
  for (const KeyRow& row : kPlainRows) table[i++] = row;
  for (const FunctionKeyRow& row : kFunctionKeyRows)
    for (int k = 1; k <= dos_key::kFunctionKeys; ++k)
      table[i++] = {static_cast<std::int16_t>(dos_key::function_key(row.modifier, k)), row.action, k};
  return table;
}();
static_assert(dos_key::values_unique(kKeyTable, [](const KeyRow& row) { return row.value; }),
              "a key value has two rows");

const KeyRow* find_row(std::int16_t value) {
  const auto* row = std::find_if(std::begin(kKeyTable), std::end(kKeyTable),
                                 [value](const KeyRow& r) { return r.value == value; });
  return row == std::end(kKeyTable) ? nullptr : row;
}

}  // namespace

moves::PairMove move_of_key(std::int16_t value) {
  const KeyRow* row = find_row(value);
  return row == nullptr ? nullptr : row->move;
}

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
