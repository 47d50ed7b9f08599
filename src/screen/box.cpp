#include "screen/box.h"

#include <cstring>

namespace kovpc {
namespace {

// Box-drawing characters of code page 437.
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';

}  // namespace

std::string make_box(int width, const char* const* texts, int count, int text_col) {
  std::string box;
  box += kTopLeft;
  box.append(width - 2, kHorizontal);
  box += kTopRight;
  for (int i = 0; i < count; ++i) {
    std::string row(width, ' ');
    row.front() = kVertical;
    row.back() = kVertical;
    if (texts[i] != nullptr) row.replace(text_col - 1, std::strlen(texts[i]), texts[i]);
    box += row;
  }
  box += kBottomLeft;
  box.append(width - 2, kHorizontal);
  box += kBottomRight;
  return box;
}

}  // namespace kovpc
