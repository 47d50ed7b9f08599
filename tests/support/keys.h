// Keys as the tests press them: the keys by name, and typed text.
#pragma once

#include <string_view>
#include <vector>

#include "console/key.h"

namespace kovtest {

namespace key {
using Kind = con::Key::Kind;
inline constexpr con::Key up = con::Key::of(Kind::up);
inline constexpr con::Key down = con::Key::of(Kind::down);
inline constexpr con::Key left = con::Key::of(Kind::left);
inline constexpr con::Key right = con::Key::of(Kind::right);
inline constexpr con::Key page_up = con::Key::of(Kind::page_up);
inline constexpr con::Key page_down = con::Key::of(Kind::page_down);
inline constexpr con::Key home = con::Key::of(Kind::home);
inline constexpr con::Key end = con::Key::of(Kind::end);
inline constexpr con::Key enter = con::Key::of(Kind::enter);
inline constexpr con::Key esc = con::Key::of(Kind::escape);
inline constexpr con::Key backspace = con::Key::of(Kind::backspace);
inline constexpr con::Key resize = con::Key::of(Kind::resize);
inline constexpr con::Key f1 = con::Key::function(1);
inline constexpr con::Key f2 = con::Key::function(2);
inline constexpr con::Key f3 = con::Key::function(3);
inline constexpr con::Key f10 = con::Key::function(10);
inline constexpr con::Key alt_f = con::Key::alt('F');
inline constexpr con::Key alt_p = con::Key::alt('P');
inline constexpr con::Key alt_c = con::Key::alt('C');
inline constexpr con::Key alt_m = con::Key::alt('M');
}  // namespace key

// The keys that typing `text` gives: CR is Enter, ESC is Escape, BS is
// Backspace, every other byte a character.
std::vector<con::Key> keys_of(std::string_view text);

}  // namespace kovtest
