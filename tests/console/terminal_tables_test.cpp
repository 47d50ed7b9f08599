// The terminal backend's tables: code page 437 glyphs, key translation and
// colours. Pure functions; no terminal needed.
#include <gtest/gtest.h>

#include <set>

#include "console/cp437.h"
#include "console/curses_keys.h"
#include "console/curses_screen.h"
// After the other headers: curses defines macros with common names.
#include <curses.h>

namespace {

using con::cp437_to_unicode;
using con::Key;
using con::term::KeyAction;
using con::term::KeySource;
using con::term::translate_key;

TEST(Cp437Table, GlyphsOfTheScreenBytes) {
  const struct {
    unsigned byte;
    char32_t glyph;
  } kCases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x0F, U'\u263C'}, {0x1F, U'\u25BC'}, {0x20, U' '},
      {0x41, U'A'},      {0x7E, U'~'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9E, U'\u20A7'},
      {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xBF, U'\u2510'}, {0xC0, U'\u2514'}, {0xC4, U'\u2500'},
      {0xC9, U'\u2554'}, {0xD9, U'\u2518'}, {0xDA, U'\u250C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'},
      {0xE6, U'\u00B5'}, {0xF9, U'\u2219'}, {0xFA, U'\u00B7'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(c.byte)), c.glyph) << std::hex << c.byte;
  }
}

TEST(Cp437Table, AsciiStaysAndEveryOtherByteHasAGlyphOfItsOwn) {
  std::set<char32_t> glyphs;
  for (unsigned b = 1; b < 256; ++b) {
    const char32_t g = cp437_to_unicode(static_cast<std::uint8_t>(b));
    if (b >= 0x20 && b < 0x7F) {
      EXPECT_EQ(g, b);
    } else {
      EXPECT_GE(g, 0xA0u) << std::hex << b;  // no control characters
    }
    glyphs.insert(g);
  }
  EXPECT_EQ(glyphs.size(), 255u);
}

TEST(Cp437Table, RowsBecomeUtf8) {
  EXPECT_EQ(con::cp437_to_utf8("\xDA\xC4\xBF ab"), "\u250C\u2500\u2510 ab");
  EXPECT_EQ(con::cp437_to_utf8("\x82t\xE9"), "\u00E9t\u0398");
  EXPECT_EQ(con::cp437_to_utf8(std::string_view("\0\xFF", 2)), " \u00A0");
}

KeyAction key(Key k) {
  return {KeyAction::Kind::key, k};
}
KeyAction key(Key::Kind kind) {
  return key(Key::of(kind));
}
KeyAction ch(int code) {
  return key(Key::character(static_cast<std::uint8_t>(code)));
}
constexpr KeyAction kNone{};

TEST(KeyTable, TerminalKeysBecomeKeys) {
  const struct {
    KeySource source;
    int code;
    KeyAction key;
  } kCases[] = {
      {KeySource::function_key, KEY_F(1), key(Key::function(1))},
      {KeySource::function_key, KEY_F(2), key(Key::function(2))},
      {KeySource::function_key, KEY_F(10), key(Key::function(10))},
      {KeySource::function_key, KEY_HOME, key(Key::Kind::home)},
      {KeySource::function_key, KEY_END, key(Key::Kind::end)},
      {KeySource::function_key, KEY_FIND, key(Key::Kind::home)},
      {KeySource::function_key, KEY_SELECT, key(Key::Kind::end)},
      {KeySource::function_key, KEY_UP, key(Key::Kind::up)},
      {KeySource::function_key, KEY_DOWN, key(Key::Kind::down)},
      {KeySource::function_key, KEY_LEFT, key(Key::Kind::left)},
      {KeySource::function_key, KEY_RIGHT, key(Key::Kind::right)},
      {KeySource::function_key, KEY_PPAGE, key(Key::Kind::page_up)},
      {KeySource::function_key, KEY_NPAGE, key(Key::Kind::page_down)},
      {KeySource::function_key, KEY_ENTER, key(Key::Kind::enter)},
      {KeySource::function_key, KEY_BACKSPACE, key(Key::Kind::backspace)},
      {KeySource::character, '\r', key(Key::Kind::enter)},
      {KeySource::character, '\n', key(Key::Kind::enter)},
      {KeySource::character, 127, key(Key::Kind::backspace)},
      {KeySource::character, 8, key(Key::Kind::backspace)},
      {KeySource::character, 27, key(Key::Kind::escape)},
      {KeySource::character, 3, {KeyAction::Kind::ctrl_break, {}}},
      {KeySource::character, ' ', ch(' ')},
      {KeySource::character, 'a', ch('a')},
      {KeySource::character, 'F', ch('F')},
      {KeySource::character, '~', ch('~')},
      // Alt-F/P/C/M as ESC + letter, either case, and with the eighth bit set.
      {KeySource::after_escape, 'f', key(Key::alt('F'))},
      {KeySource::after_escape, 'F', key(Key::alt('F'))},
      {KeySource::after_escape, 'p', key(Key::alt('P'))},
      {KeySource::after_escape, 'P', key(Key::alt('P'))},
      {KeySource::after_escape, 'c', key(Key::alt('C'))},
      {KeySource::after_escape, 'C', key(Key::alt('C'))},
      {KeySource::after_escape, 'm', key(Key::alt('M'))},
      {KeySource::after_escape, 'M', key(Key::alt('M'))},
      {KeySource::character, 0x80 | 'f', key(Key::alt('F'))},
      {KeySource::character, 0x80 | 'M', key(Key::alt('M'))},
      // Keys the program has no use for.
      {KeySource::function_key, KEY_F(3), kNone},
      {KeySource::function_key, KEY_IC, kNone},
      {KeySource::function_key, KEY_DC, kNone},
      {KeySource::function_key, 'a', kNone},  // a function-key code is not a character
      {KeySource::character, 1, kNone},
      {KeySource::character, 26, kNone},
      {KeySource::character, 0x80 | 'x', kNone},
      {KeySource::character, 0xE9, kNone},
      {KeySource::after_escape, 'x', kNone},  // a lone Esc, then x on its own
      {KeySource::after_escape, 27, kNone},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(translate_key(c.source, c.code), c.key)
        << "source " << static_cast<int>(c.source) << " code " << c.code;
  }
}

TEST(Colours, PcColoursInCursesNumbers) {
  const short kExpected[16] = {
      COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
      COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
      COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
      COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8,
  };
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(con::term::curses_colour(pc), kExpected[pc]) << pc;
}

TEST(Colours, EachAttributeGetsAPairOfItsOwn) {
  using con::term::ColourMode;
  using con::term::look_of;
  const struct {
    ColourMode mode;
    int foregrounds;
  } kModes[] = {{ColourMode::sixteen, 16}, {ColourMode::eight, 8}};
  for (const auto& m : kModes) {
    std::set<short> pairs;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < m.foregrounds; ++fg) {
        const auto look = look_of(static_cast<std::uint8_t>(bg << 4 | fg), m.mode);
        EXPECT_GE(look.pair, 0);
        EXPECT_LT(look.pair, 8 * m.foregrounds);
        pairs.insert(look.pair);
      }
    }
    EXPECT_EQ(pairs.size(), 8u * m.foregrounds);
    // Light gray on black is the terminal's default pair; blink is not shown.
    EXPECT_EQ(look_of(0x07, m.mode).pair, 0);
    EXPECT_EQ(look_of(0x9F, m.mode), look_of(0x1F, m.mode));
  }
  EXPECT_EQ(look_of(0x1F, ColourMode::sixteen).attrs, A_NORMAL);
  // With eight colours a bright foreground is the base colour in bold.
  EXPECT_EQ(look_of(0x1F, ColourMode::eight).attrs, A_BOLD);
  EXPECT_EQ(look_of(0x1F, ColourMode::eight).pair, look_of(0x17, ColourMode::eight).pair);
}

// What the screen's colours become on a terminal with eight colours or none.
TEST(Colours, FewerColoursBecomeVideoAttributes) {
  using con::term::ColourMode;
  using con::term::look_of;
  const struct {
    int attribute;
    ColourMode mode;
    unsigned long attrs;
  } kCases[] = {
      // Eight colours: light colours are bold, and underlined but for white,
      // so that light red does not pass for red where bold does not brighten.
      {0x1F, ColourMode::eight, A_BOLD},
      {0x1C, ColourMode::eight, A_BOLD | A_UNDERLINE},
      {0x14, ColourMode::eight, A_NORMAL},
      {0x30, ColourMode::eight, A_NORMAL},
      // No colours: the blue main area, the green bar and highlight and black
      // are normal video, the other backgrounds reverse; coloured letters
      // and the red and magenta backgrounds are underlined.
      {0x07, ColourMode::mono, A_NORMAL},
      {0x0F, ColourMode::mono, A_BOLD},
      {0x1F, ColourMode::mono, A_BOLD},
      {0x1C, ColourMode::mono, A_BOLD | A_UNDERLINE},
      {0x2F, ColourMode::mono, A_BOLD},
      {0x24, ColourMode::mono, A_UNDERLINE},
      {0x20, ColourMode::mono, A_NORMAL},
      {0x30, ColourMode::mono, A_REVERSE},
      {0x34, ColourMode::mono, A_REVERSE | A_UNDERLINE},
      {0x3F, ColourMode::mono, A_REVERSE | A_BOLD},
      {0x4F, ColourMode::mono, A_REVERSE | A_BOLD | A_UNDERLINE},
      {0x50, ColourMode::mono, A_REVERSE | A_UNDERLINE},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(look_of(static_cast<std::uint8_t>(c.attribute), c.mode).attrs, c.attrs)
        << std::hex << c.attribute << " mode " << static_cast<int>(c.mode);
  }
  EXPECT_EQ(look_of(0x1C, ColourMode::eight).pair, look_of(0x14, ColourMode::eight).pair);
}

// The parts of the screen that only their colours tell apart stay apart on
// every terminal the viewer accepts.
TEST(Colours, SelectionAndHighlightShowOnEveryTerminal) {
  using con::term::ColourMode;
  using con::term::look_of;
  const struct {
    int one, other;
    const char* what;
  } kApart[] = {
      {0x1F, 0x1C, "text / the selected record's text"},
      {0x30, 0x20, "menu entry / the highlighted entry"},
      {0x34, 0x24, "red letter / the red letter highlighted"},
      {0x1F, 0x4F, "byte / the selected record's header byte"},
      {0x1F, 0x3F, "byte / the selected record's payload byte"},
      {0x4F, 0x3F, "header byte / payload byte"},
      {0x30, 0x50, "dialog / its input field"},
  };
  for (const ColourMode mode : {ColourMode::sixteen, ColourMode::eight, ColourMode::mono}) {
    for (const auto& c : kApart) {
      EXPECT_NE(look_of(static_cast<std::uint8_t>(c.one), mode),
                look_of(static_cast<std::uint8_t>(c.other), mode))
          << c.what << ", mode " << static_cast<int>(mode);
    }
  }
}

}  // namespace

namespace {

// Text from outside shown in the cells: one cell for each character.
TEST(Cp437, Utf8TextAsScreenBytes) {
  struct Case {
    std::string utf8, screen;
  };
  const Case cases[] = {
      {"plain.kov", "plain.kov"},
      {"caf\xC3\xA9", "caf\x82"},   // é
      {"\xE2\x94\x8C", "\xDA"},     // a box corner
      {"\xE2\x82\xAC", "?"},        // the euro sign: not in the code page
      {"\xF0\x9F\x98\x80!", "?!"},  // four bytes, one character
      {"a\x08"
       "b\x1B\x7F",
       "a?b??"},                // control characters cannot move the cursor
      {"\xC3", "?"},            // a sequence cut short
      {"\xC0\xAF", "??"},       // an overlong form
      {"\xED\xA0\x80", "???"},  // a surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(con::utf8_to_screen(c.utf8), c.screen) << c.utf8;
    EXPECT_EQ(con::utf8_starts(c.utf8).size(), c.screen.size()) << c.utf8;
  }
}

}  // namespace
