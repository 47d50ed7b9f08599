#include "console/curses_keys.h"

// Before curses.h, whose KEY_ macros would rename them.
#include <curses.h>

#include "console/pc_keys.h"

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
    {KeySource::function_key, KEY_F(1), scan(kovpc::SCAN_F1)},
    {KeySource::function_key, KEY_F(2), scan(kovpc::SCAN_F2)},
    {KeySource::function_key, KEY_F(10), scan(kovpc::SCAN_F10)},
    {KeySource::function_key, KEY_HOME, scan(kovpc::SCAN_HOME)},
    {KeySource::function_key, KEY_END, scan(kovpc::SCAN_END)},
    // Find and Select sit where Home and End are on the keyboards whose
    // terminfo entries name them so.
    {KeySource::function_key, KEY_FIND, scan(kovpc::SCAN_HOME)},
    {KeySource::function_key, KEY_SELECT, scan(kovpc::SCAN_END)},
    {KeySource::function_key, KEY_UP, scan(kovpc::SCAN_UP)},
    {KeySource::function_key, KEY_DOWN, scan(kovpc::SCAN_DOWN)},
    {KeySource::function_key, KEY_LEFT, scan(kovpc::SCAN_LEFT)},
    {KeySource::function_key, KEY_RIGHT, scan(kovpc::SCAN_RIGHT)},
    {KeySource::function_key, KEY_PPAGE, scan(kovpc::SCAN_PGUP)},
    {KeySource::function_key, KEY_NPAGE, scan(kovpc::SCAN_PGDN)},
    {KeySource::function_key, KEY_ENTER, character(kovpc::KEY_CR)},
    {KeySource::function_key, KEY_BACKSPACE, character(kovpc::KEY_BS)},
    {KeySource::character, '\r', character(kovpc::KEY_CR)},
    {KeySource::character, '\n', character(kovpc::KEY_CR)},
    {KeySource::character, 127, character(kovpc::KEY_BS)},
    {KeySource::character, 8, character(kovpc::KEY_BS)},
    {KeySource::character, kEsc, character(kovpc::KEY_ESC)},
    {KeySource::character, 3, {KeyKind::ctrl_break, 0}},
    // Alt-F, Alt-P, Alt-C, Alt-M: ESC + letter in either case, or the letter
    // with the eighth bit set by terminals that send meta that way.
    {KeySource::after_escape, 'f', scan(kovpc::SCAN_ALT_F)},
    {KeySource::after_escape, 'F', scan(kovpc::SCAN_ALT_F)},
    {KeySource::after_escape, 'p', scan(kovpc::SCAN_ALT_P)},
    {KeySource::after_escape, 'P', scan(kovpc::SCAN_ALT_P)},
    {KeySource::after_escape, 'c', scan(kovpc::SCAN_ALT_C)},
    {KeySource::after_escape, 'C', scan(kovpc::SCAN_ALT_C)},
    {KeySource::after_escape, 'm', scan(kovpc::SCAN_ALT_M)},
    {KeySource::after_escape, 'M', scan(kovpc::SCAN_ALT_M)},
    {KeySource::character, meta('f'), scan(kovpc::SCAN_ALT_F)},
    {KeySource::character, meta('F'), scan(kovpc::SCAN_ALT_F)},
    {KeySource::character, meta('p'), scan(kovpc::SCAN_ALT_P)},
    {KeySource::character, meta('P'), scan(kovpc::SCAN_ALT_P)},
    {KeySource::character, meta('c'), scan(kovpc::SCAN_ALT_C)},
    {KeySource::character, meta('C'), scan(kovpc::SCAN_ALT_C)},
    {KeySource::character, meta('m'), scan(kovpc::SCAN_ALT_M)},
    {KeySource::character, meta('M'), scan(kovpc::SCAN_ALT_M)},
};

// Sequences some terminals send whatever their terminfo entry says.
constexpr struct {
  const char* sequence;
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
