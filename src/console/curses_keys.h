// What the terminal's keys mean to the program: curses key codes and the
// characters the terminal sends, turned into the PC's key codes (a character
// code, or the prefix 0 and a scan code) or Ctrl-Break.
#pragma once

#include <cstdint>

namespace con::term {

// Where a code came from: a curses function-key code (KEY_UP, ...), a
// character read from the terminal, or a character that followed an ESC
// at once (how terminals send Alt-letter).
enum class KeySource : std::uint8_t { function_key, character, after_escape };

enum class KeyKind : std::uint8_t { none, character, extended, ctrl_break };

struct PcKey {
  KeyKind kind;
  std::uint8_t code;  // the character code, or the scan code of an extended key
  bool operator==(const PcKey&) const = default;
};

inline constexpr int kEsc = 27;

// kind none: the program has no use for the key. After ESC only the Alt keys
// count; anything else there is a lone Esc followed by an ordinary key.
PcKey translate_key(KeySource source, int code);

// Teaches curses the sequences that terminals send for the program's keys
// besides those of their terminfo entry (cursor keys in normal mode when
// the keypad mode is ignored, other terminals' F1). curses must be started.
void define_key_sequences();

}  // namespace con::term
