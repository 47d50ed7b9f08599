// The field of a dialog that takes a typed text (screen/name_field.h has its
// place): the text is kept as the bytes the terminal sends (UTF-8) and shown
// as the screen's code page can, its last characters when it is longer than
// the field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "console/console.h"

namespace kovpc {

class TextField {
 public:
  // A text holds at most 79 bytes, as the names of the first design did.
  static constexpr std::size_t kMaxBytes = 79;

  explicit TextField(std::string text = {});

  const std::string& text() const { return text_; }

  // Appends the byte `byte` and shows the text. A character that does not
  // fit whole is ignored, and so is everything typed after the text is full.
  void type(con::Console& console, std::uint8_t byte);
  // Removes the last character (all its bytes); nothing when the field is
  // empty.
  void backspace(con::Console& console);
  // Shows the text in the field just drawn, and the cursor after it: the
  // text Enter will use, to be edited.
  void show(con::Console& console) const;
  // Empties the text and the field.
  void clear(con::Console& console);

 private:
  // Writes the text from its character `from` on at the start of the field.
  void show_from(con::Console& console, std::size_t from) const;

  std::string text_;
  // Continuation bytes still to drop of a character that did not fit.
  int skipping_ = 0;
};

}  // namespace kovpc
