// What the terminal's keys mean to the program: curses key codes and the
// characters the terminal sends, turned into keys (console/key.h) or
// Ctrl-Break.
#pragma once

#include <cstdint>

#include "console/key.h"

namespace con::term {

// Where a code came from: a curses function-key code (KEY_UP, ...), a
// character read from the terminal, or a character that followed an ESC
// at once (how terminals send Alt-letter).
enum class KeySource : std::uint8_t { function_key, character, after_escape };

// What a terminal key does: nothing, a key for the program, or Ctrl-Break.
struct KeyAction {
  enum class Kind : std::uint8_t { none, key, ctrl_break };
  Kind kind = Kind::none;
  Key key{};
  bool operator==(const KeyAction&) const = default;
};

inline constexpr int kEsc = 27;

// kind none: the program has no use for the key. After ESC only the Alt keys
// count; anything else there is a lone Esc followed by an ordinary key.
KeyAction translate_key(KeySource source, int code);

// Teaches curses the sequences that terminals send for the program's keys
// besides those of their terminfo entry (cursor keys in normal mode when
// the keypad mode is ignored, other terminals' F1). curses must be started.
void define_key_sequences();

}  // namespace con::term
