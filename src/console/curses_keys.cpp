/*
 * Turns terminal input into program keys in two stages. At start-up define_key_sequences adds
 * escape sequences to curses' own bindings, so that the input loop receives them as KEY_ codes.
 * For each input the loop then calls translate_key, which looks up source and code together in
 * kKeyTable and falls back to plain printable characters. The tables are constant and the lookup
 * keeps no state; waiting for the rest of an ESC sequence is left to the caller.
 */
#include "console/curses_keys.h"

#include <curses.h>

namespace con::term {
namespace {

using Kind = Key::Kind;

struct KeyMapping {
  KeySource source;
  int code;
  KeyAction action;
};

constexpr KeyAction key(Key k) {
  return {KeyAction::Kind::key, k};
}
constexpr KeyAction key(Kind kind) {
  return key(Key::of(kind));
}

// Sets the eighth bit: 'f' (0x66) becomes 0xE6, 'F' (0x46) becomes 0xC6.
constexpr int meta(int ch) {
  return 0x80 | ch;
}

// Every key the program reacts to, other than the printable characters.
constexpr KeyMapping kKeyTable[] = {
    {KeySource::function_key, KEY_F(1), key(Key::function(1))},
    {KeySource::function_key, KEY_F(2), key(Key::function(2))},
    {KeySource::function_key, KEY_F(10), key(Key::function(10))},
    {KeySource::function_key, KEY_HOME, key(Kind::home)},
    {KeySource::function_key, KEY_END, key(Kind::end)},
    // Find and Select sit where Home and End are on the keyboards whose
    // terminfo entries name them so.
    {KeySource::function_key, KEY_FIND, key(Kind::home)},
    {KeySource::function_key, KEY_SELECT, key(Kind::end)},
    {KeySource::function_key, KEY_UP, key(Kind::up)},
    {KeySource::function_key, KEY_DOWN, key(Kind::down)},
    {KeySource::function_key, KEY_LEFT, key(Kind::left)},
    {KeySource::function_key, KEY_RIGHT, key(Kind::right)},
    {KeySource::function_key, KEY_PPAGE, key(Kind::page_up)},
    {KeySource::function_key, KEY_NPAGE, key(Kind::page_down)},
    {KeySource::function_key, KEY_ENTER, key(Kind::enter)},
    {KeySource::function_key, KEY_BACKSPACE, key(Kind::backspace)},
    {KeySource::character, '\r', key(Kind::enter)},
    {KeySource::character, '\n', key(Kind::enter)},
    {KeySource::character, 127, key(Kind::backspace)},
    {KeySource::character, 8, key(Kind::backspace)},
    {KeySource::character, kEsc, key(Kind::escape)},
    {KeySource::character, 3, {KeyAction::Kind::ctrl_break, {}}},
    // Alt-F, Alt-P, Alt-C, Alt-M: ESC + letter in either case, or the letter
    // with the eighth bit set by terminals that send meta that way.
    {KeySource::after_escape, 'f', key(Key::alt('F'))},
    {KeySource::after_escape, 'F', key(Key::alt('F'))},
    {KeySource::after_escape, 'p', key(Key::alt('P'))},
    {KeySource::after_escape, 'P', key(Key::alt('P'))},
    {KeySource::after_escape, 'c', key(Key::alt('C'))},
    {KeySource::after_escape, 'C', key(Key::alt('C'))},
    {KeySource::after_escape, 'm', key(Key::alt('M'))},
    {KeySource::after_escape, 'M', key(Key::alt('M'))},
    {KeySource::character, meta('f'), key(Key::alt('F'))},
    {KeySource::character, meta('F'), key(Key::alt('F'))},
    {KeySource::character, meta('p'), key(Key::alt('P'))},
    {KeySource::character, meta('P'), key(Key::alt('P'))},
    {KeySource::character, meta('c'), key(Key::alt('C'))},
    {KeySource::character, meta('C'), key(Key::alt('C'))},
    {KeySource::character, meta('m'), key(Key::alt('M'))},
    {KeySource::character, meta('M'), key(Key::alt('M'))},
};

// Sequences some terminals send whatever their terminfo entry says.
constexpr struct {
  const char* sequence;
  // A curses key code, not a Key: it comes back through translate_key as a function_key, so a code
  // added here needs a row in kKeyTable or the key does nothing.
  int code;
} kExtraSequences[] = {
    {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},    {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},  {"\033OP", KEY_F(1)},  {"\033[11~", KEY_F(1)},
    {"\033[[A", KEY_F(1)},  {"\033OM", KEY_ENTER},   {"\033OQ", KEY_F(2)},  {"\033[12~", KEY_F(2)},
    {"\033[[B", KEY_F(2)},  {"\033[21~", KEY_F(10)}, {"\033[H", KEY_HOME},  {"\033OH", KEY_HOME},
    {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},   {"\033[F", KEY_END},   {"\033OF", KEY_END},
    {"\033[4~", KEY_END},   {"\033[8~", KEY_END},
};

// DEL (0x7F) is left out; kKeyTable has it as backspace.
bool printable(int code) {
  return code >= 0x20 && code < 0x7F;
}

}  // namespace

KeyAction translate_key(KeySource source, int code) {
  for (const KeyMapping& m : kKeyTable) {
    // The source must match too, since one number can mean different keys: 102 ('f') is Alt-F
    // after an ESC but the letter f as a character.
    if (m.source == source && m.code == code) return m.action;
  }
  // Only for plain characters: ESC then 'x' must yield none, which tells wait_for_key to deliver a
  // lone Esc and keep the 'x' as the next input.
  if (source == KeySource::character && printable(code)) {
    return key(Key::character(static_cast<std::uint8_t>(code)));
  }
  return {};
}

void define_key_sequences() {
  // key_defined gives 0 only for an unbound string; a bound one gives its code and one that
  // conflicts with a longer binding gives -1, and both are left alone.
  for (const auto& extra : kExtraSequences) {
    // Keep what terminfo already binds.
    if (key_defined(extra.sequence) == 0) define_key(extra.sequence, extra.code);
  }
}

}  // namespace con::term
