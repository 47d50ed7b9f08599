/*
 * Builds the box as one string of (count + 2) * width characters, without line breaks.
 */
#include "screen/box.h"

#include <cstring>

namespace kovpc {
std::string make_box(int width, const char* const* texts, int count, int text_col) {
  std::string box;
  box += static_cast<char>(kBoxTopLeft);
  box.append(width - 2, static_cast<char>(kBoxHorizontal));
  box += static_cast<char>(kBoxTopRight);
  for (int i = 0; i < count; ++i) {
    std::string row(width, ' ');
    row.front() = static_cast<char>(kBoxVertical);
    row.back() = static_cast<char>(kBoxVertical);
    // Columns count from 1, so column 3 is index 2. The text must end before the last column, or
    // it overwrites the right border or lengthens the row.
    if (texts[i] != nullptr) row.replace(text_col - 1, std::strlen(texts[i]), texts[i]);
    box += row;
  }
  box += static_cast<char>(kBoxBottomLeft);
  box.append(width - 2, static_cast<char>(kBoxHorizontal));
  box += static_cast<char>(kBoxBottomRight);
  return box;
}

}  // namespace kovpc
