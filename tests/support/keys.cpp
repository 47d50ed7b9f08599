/*
 * Maps typed bytes to console keys, one key per byte and in the same order.
 */
#include "support/keys.h"

namespace kovtest {

std::vector<con::Key> keys_of(std::string_view text) {
  std::vector<con::Key> keys;
  for (const char c : text) {
    switch (c) {
      case '\r':
        keys.push_back(key::enter);
        break;
      case '\x1b':
        keys.push_back(key::esc);
        break;
      case '\b':
        keys.push_back(key::backspace);
        break;
      default:
        // The cast keeps bytes from 0x80 up positive where char is signed. LF comes here too; only
        // CR is Enter.
        keys.push_back(con::Key::character(static_cast<std::uint8_t>(c)));
        break;
    }
  }
  return keys;
}

}  // namespace kovtest
