// Parser of the key script: names of keys, typed texts, waits and `!` keys.
#include "graphics/platform/script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "graphics/platform/dos_keys.h"

namespace gfx {
namespace {

// Turns a script's text into a list of key values with waits, or into the word it refuses and the
// reason. The parser walks the text once, cutting it at blanks, except that a quoted text keeps
// its own. Each unquoted word is a wait or a key name; a name goes through single characters, the
// table below, function keys and Ctrl-letters, in that order. Waits are held back until the next
// key takes them, and what is left at the end becomes the script's final wait.
struct NamedKey {
  std::string_view name;
  int value;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", dos_key::kEnter},
    {"Esc", dos_key::kEsc},
    {"Space", dos_key::kSpace},
    {"Tab", dos_key::kTab},
    {"Backspace", dos_key::kBackspace},
    {"Up", dos_key::kUp},
    {"Down", dos_key::kDown},
    {"Left", dos_key::kLeft},
    {"Right", dos_key::kRight},
    {"PgUp", dos_key::kPgUp},
    {"PgDn", dos_key::kPgDn},
    {"Home", dos_key::kHome},
    {"End", dos_key::kEnd},
    {"Ins", dos_key::kIns},
    {"Del", dos_key::kDel},
    {"Ctrl-Right", dos_key::kCtrlRight},
    {"Ctrl-Left", dos_key::kCtrlLeft},
    {"Ctrl-Up", dos_key::kCtrlUp},
    {"Ctrl-Down", dos_key::kCtrlDown},
    {"Alt-Up", dos_key::kAltUp},
    {"Alt-Down", dos_key::kAltDown},
    {"Alt-Left", dos_key::kAltLeft},
    {"Alt-Right", dos_key::kAltRight},
    {"Ctrl-PgUp", dos_key::kCtrlPgUp},
    {"Ctrl-PgDn", dos_key::kCtrlPgDn},
    {"Ctrl-Home", dos_key::kCtrlHome},
    {"Ctrl-End", dos_key::kCtrlEnd},
};
static_assert(dos_key::values_unique(kNamedKeys, [](const NamedKey& k) { return k.value; }));

bool starts_with_name(std::string_view word, std::string_view prefix) {
  return word.size() >= prefix.size() && same_key_name(word.substr(0, prefix.size()), prefix);
}

struct FunctionRow {
  std::string_view prefix;
  dos_key::Modifier modifier;
};
constexpr FunctionRow kFunctionRows[] = {
    {"F", dos_key::Modifier::kNone},
    {"Shift-F", dos_key::Modifier::kShift},
    {"Ctrl-F", dos_key::Modifier::kCtrl},
    {"Alt-F", dos_key::Modifier::kAlt},
};

// Returns nullopt both for a word of another form and for a number out of range. "Ctrl-F" leaves
// no digits here, so script_key_value goes on to read it as the letter F with Ctrl, value 6.
std::optional<int> function_key(std::string_view word) {
  for (const FunctionRow& row : kFunctionRows) {
    if (!starts_with_name(word, row.prefix)) continue;
    std::string_view digits = word.substr(row.prefix.size());
    // Two digits at most keep k below 100; a leading zero is refused, so F1 cannot also be written
    // F01.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') continue;
    int k = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      k = k * 10 + (c - '0');
    }
    if (k < 1 || k > dos_key::kFunctionKeys) return std::nullopt;
    return dos_key::function_key(row.modifier, k);
  }
  return std::nullopt;
}

// The longest wait before a key, in milliseconds: beyond 30 years it is a
// typo.
constexpr std::int64_t kMaxWaitMs = 1'000'000'000'000;

// Seconds as a plain decimal number, to whole milliseconds.
std::optional<std::int64_t> parse_seconds(std::string_view text) {
  if (text.empty()) return std::nullopt;
  bool digit = false, point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone "." has no digit and is refused, while "5." and ".5" pass.
  if (!digit) return std::nullopt;
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  double seconds = std::strtod(std::string(text).c_str(), nullptr);
  // 1e9 seconds are 1e12 ms, the bound itself. Checking before the conversion keeps llround within
  // range, even when a long row of digits overflows to infinity.
  if (!(seconds <= 1e9)) return std::nullopt;  // kMaxWaitMs
  return static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// The casts to unsigned char matter: tolower is undefined for a negative char other than EOF.
bool same_key_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::optional<int> script_key_value(std::string_view name) {
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(name[0]);
    // A blank has no one-character form, since blanks part the words: it is written Space or
    // inside a text. Case counts here: "a" gives 97, "A" gives 65.
    if (c > 0x20 && c < 0x7F) return c;
    return std::nullopt;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (same_key_name(name, key.name)) return key.value;
  }
  if (auto f = function_key(name)) return f;
  // Five characters of prefix and one letter: Ctrl-A gives 1, Ctrl-Z gives 26.
  if (name.size() == 6 && starts_with_name(name, "Ctrl-")) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])));
    if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 1;
  }
  return std::nullopt;
}

ScriptResult parse_script(std::string_view text) {
  ScriptResult result;
  Script script;
  std::int64_t pending_wait = 0;
  bool waited = false;
  std::size_t i = 0;

  // Leaves result.script empty, which is how the caller tells a refusal.
  auto fail = [&](std::string_view word, std::string_view reason) {
    result.bad_word = std::string(word);
    result.reason = std::string(reason);
    return result;
  };

  while (true) {
    while (i < text.size() && is_space(text[i])) ++i;
    if (i >= text.size()) break;
    std::size_t start = i;
    // A "!" followed by a blank or the end is the character itself; "!!" is that character
    // released with the key before it.
    bool bang = text[i] == '!' && i + 1 < text.size() && !is_space(text[i + 1]);
    std::size_t body = bang ? i + 1 : i;

    if (text[body] == '"') {
      // A typed text runs to its closing quote, blanks included.
      std::string typed;
      std::size_t j = body + 1;
      bool closed = false;
      while (j < text.size()) {
        char c = text[j];
        if (c == '\\' && j + 1 < text.size() && (text[j + 1] == '"' || text[j + 1] == '\\')) {
          typed += text[j + 1];
          j += 2;
          continue;
        }
        if (c == '"') {
          closed = true;
          ++j;
          break;
        }
        typed += c;
        ++j;
      }
      // Runs on to the next blank so that the refused word is reported whole, as with "ab"c.
      std::size_t end = j;
      while (end < text.size() && !is_space(text[end])) ++end;
      std::string_view word = text.substr(start, end - start);
      if (!closed) return fail(word, "text without its closing quote");
      if (end != j) return fail(word, "characters after the closing quote");
      for (char c : typed) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7E) return fail(word, "a text may hold only printable ASCII");
      }
      if (bang && waited) return fail(word, "a ! key cannot wait");
      for (std::size_t k = 0; k < typed.size(); ++k) {
        ScriptKey key;
        key.value = static_cast<unsigned char>(typed[k]);
        // Only the first character joins the key before it or takes the pending wait; the others
        // follow with a wait of 0.
        key.with_previous = bang && k == 0;
        if (k == 0) key.wait_ms = pending_wait;
        script.keys.push_back(key);
      }
      // An empty text adds no key, so the wait passes on: in wait:2 "" Up, the 2000 ms go to Up.
      if (!typed.empty()) {
        pending_wait = 0;
        waited = false;
      }
      i = end;
      continue;
    }

    std::size_t end = i;
    while (end < text.size() && !is_space(text[end])) ++end;
    std::string_view word = text.substr(start, end - start);
    i = end;

    // With a "!" in front, a wait is looked up as a key name and refused as unknown.
    if (!bang && starts_with_name(word, "wait:")) {
      auto ms = parse_seconds(word.substr(5));
      if (!ms) return fail(word, "a wait takes a number of seconds");
      // Waits in a row add up to one, which obeys the same bound (and so
      // is written back as a wait that reads again).
      if (*ms > kMaxWaitMs - pending_wait) return fail(word, "a wait takes a number of seconds");
      // The sum stays within kMaxWaitMs, because the check above compares with the room left
      // rather than adding first.
      pending_wait += *ms;
      // Kept apart from pending_wait because wait:0 counts as well: "wait:0 !Up" is refused though
      // nothing is pending.
      waited = true;
      continue;
    }
    auto value = script_key_value(word.substr(body - start));
    if (!value) return fail(word, "unknown key");
    if (bang && waited) return fail(word, "a ! key cannot wait");
    ScriptKey key;
    key.value = *value;
    key.wait_ms = pending_wait;
    key.with_previous = bang;
    script.keys.push_back(key);
    pending_wait = 0;
    waited = false;
  }
  // Zero unless waits follow the last key; a script of waits alone is valid and has no keys.
  script.final_wait_ms = pending_wait;
  result.script = std::move(script);
  return result;
}

}  // namespace gfx
