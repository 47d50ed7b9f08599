// A key as the program reads it: one value, whatever the terminal sent for
// it. The backend's key table makes them, the key handlers take them, and the
// tests push them.
#pragma once

#include <cstdint>

namespace con {

struct Key {
  enum class Kind : std::uint8_t {
    character,  // code: the byte; a character beyond ASCII comes as its UTF-8 bytes
    function,   // code: the number of the function key, 1-12
    alt,        // code: the letter held with Alt, upper case
    up,
    down,
    left,
    right,
    page_up,
    page_down,
    home,
    end,
    enter,
    escape,
    backspace,
    resize,  // the terminal changed its size
  };
  Kind kind = Kind::character;
  std::uint8_t code = 0;

  static constexpr Key character(std::uint8_t byte) { return {Kind::character, byte}; }
  static constexpr Key function(int number) {
    return {Kind::function, static_cast<std::uint8_t>(number)};
  }
  static constexpr Key alt(char letter) {
    const char upper =
        letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return {Kind::alt, static_cast<std::uint8_t>(upper)};
  }
  static constexpr Key of(Kind kind) { return {kind, 0}; }

  constexpr bool is(Kind k) const { return kind == k; }
  constexpr bool is_character(char c) const {
    return kind == Kind::character && code == static_cast<std::uint8_t>(c);
  }
  bool operator==(const Key&) const = default;
};

}  // namespace con
