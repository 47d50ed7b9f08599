#include "console/curses_keys.h"

#include <curses.h>

namespace con::term {
namespace {

struct KeyMapping {
  KeySource source;
  int code;
  PcKey key;
};

constexpr PcKey scan(std::uint8_t code) {
  return {KeyKind::extended, code};
}
constexpr PcKey character(std::uint8_t code) {
  return {KeyKind::character, code};
}

constexpr int meta(int ch) {
  return 0x80 | ch;
}

// Every key the program reacts to, other than the printable characters.
constexpr KeyMapping kKeyTable[] = {
    {KeySource::function_key, KEY_F(1), scan(0x3B)},
    {KeySource::function_key, KEY_UP, scan(0x48)},
    {KeySource::function_key, KEY_DOWN, scan(0x50)},
    {KeySource::function_key, KEY_LEFT, scan(0x4B)},
    {KeySource::function_key, KEY_RIGHT, scan(0x4D)},
    {KeySource::function_key, KEY_PPAGE, scan(0x49)},
    {KeySource::function_key, KEY_NPAGE, scan(0x51)},
    {KeySource::function_key, KEY_ENTER, character(13)},
    {KeySource::function_key, KEY_BACKSPACE, character(8)},
    {KeySource::character, '\r', character(13)},
    {KeySource::character, '\n', character(13)},
    {KeySource::character, 127, character(8)},
    {KeySource::character, 8, character(8)},
    {KeySource::character, kEsc, character(27)},
    {KeySource::character, 3, {KeyKind::ctrl_break, 0}},
    // Alt-F, Alt-P, Alt-C, Alt-M: ESC + letter in either case, or the letter
    // with the eighth bit set by terminals that send meta that way.
    {KeySource::after_escape, 'f', scan(0x21)},
    {KeySource::after_escape, 'F', scan(0x21)},
    {KeySource::after_escape, 'p', scan(0x19)},
    {KeySource::after_escape, 'P', scan(0x19)},
    {KeySource::after_escape, 'c', scan(0x2E)},
    {KeySource::after_escape, 'C', scan(0x2E)},
    {KeySource::after_escape, 'm', scan(0x32)},
    {KeySource::after_escape, 'M', scan(0x32)},
    {KeySource::character, meta('f'), scan(0x21)},
    {KeySource::character, meta('F'), scan(0x21)},
    {KeySource::character, meta('p'), scan(0x19)},
    {KeySource::character, meta('P'), scan(0x19)},
    {KeySource::character, meta('c'), scan(0x2E)},
    {KeySource::character, meta('C'), scan(0x2E)},
    {KeySource::character, meta('m'), scan(0x32)},
    {KeySource::character, meta('M'), scan(0x32)},
};

// Sequences some terminals send whatever their terminfo entry says.
constexpr struct {
  const char* sequence;
  int code;
} kExtraSequences[] = {
    {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033OP", KEY_F(1)},  {"\033[11~", KEY_F(1)},
    {"\033[[A", KEY_F(1)},  {"\033OM", KEY_ENTER},
};

bool printable(int code) {
  return code >= 0x20 && code < 0x7F;
}

}  // namespace

PcKey translate_key(KeySource source, int code) {
  for (const KeyMapping& m : kKeyTable) {
    if (m.source == source && m.code == code) return m.key;
  }
  if (source == KeySource::character && printable(code)) {
    return character(static_cast<std::uint8_t>(code));
  }
  return {KeyKind::none, 0};
}

void define_key_sequences() {
  for (const auto& extra : kExtraSequences) {
    // Keep what terminfo already binds.
    if (key_defined(extra.sequence) == 0) define_key(extra.sequence, extra.code);
  }
}

}  // namespace con::term
