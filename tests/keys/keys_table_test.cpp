// The program's table of keys: each row's word is the key of its value as a
// key script reads it, so that a pad's button, a help page's key and a
// script all press the key the main loop binds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphics/platform/dos_keys.h"
#include "graphics/platform/script.h"
#include "keys/keys.h"

namespace {

TEST(KeysTable, EveryWordReadsInAKeyScriptAsItsValue) {
  for (const keys::Key& key : keys::kKeys) {
    EXPECT_EQ(gfx::script_key_value(key.name()), std::optional<int>(key.value)) << key.name();
  }
}

TEST(KeysTable, FunctionKeysAreNamedAndNumberedAsTheyAreRead) {
  struct Case {
    const char* word;
    int value;
    keys::Action action;
    int k;
  };
  const Case cases[] = {
      {"F1", dos_key::kF1, keys::Action::kRecall, 1},
      {"F10", dos_key::kF10, keys::Action::kRecall, 10},
      {"F12", dos_key::kF12, keys::Action::kRecall, 12},
      {"Shift-F5", dos_key::function_key(dos_key::Modifier::kShift, 5), keys::Action::kRecallShift, 5},
      {"Ctrl-F11", dos_key::function_key(dos_key::Modifier::kCtrl, 11), keys::Action::kSaveCtrl, 11},
      {"Alt-F12", dos_key::function_key(dos_key::Modifier::kAlt, 12), keys::Action::kSaveAlt, 12},
  };
  for (const Case& c : cases) {
    const keys::Key* key = keys::find(c.word);
    ASSERT_NE(key, nullptr) << c.word;
    EXPECT_EQ(key->value, c.value) << c.word;
    EXPECT_EQ(key->action, c.action) << c.word;
    EXPECT_EQ(key->k, c.k) << c.word;
    EXPECT_EQ(keys::find_value(c.value), key) << c.word;
  }
  EXPECT_EQ(keys::find("F13"), nullptr);
  EXPECT_EQ(keys::find("F0"), nullptr);
}

}  // namespace
