// The views on top of each other: the one on top is shown, one below comes
// back when the top one goes, and F1 swaps the top one.
#include "views/view_stack.h"

#include <gtest/gtest.h>

#include "views/hex_view.h"
#include "views/text_view.h"

namespace {

TEST(ViewStack, TopPushPopAndReplace) {
  kovpc::HexView hex;
  kovpc::TextView text, ladder;
  kovpc::ViewStack views(hex);
  EXPECT_EQ(&views.top(), &hex);
  views.replace_top(text);  // F1
  EXPECT_EQ(&views.top(), &text);
  EXPECT_EQ(views.depth(), 1u);
  views.push(ladder);  // a view opened from the one shown
  EXPECT_EQ(&views.top(), &ladder);
  EXPECT_EQ(views.depth(), 2u);
  views.pop();  // and left again
  EXPECT_EQ(&views.top(), &text);
  views.pop();  // the bottom view stays
  EXPECT_EQ(&views.top(), &text);
  EXPECT_EQ(views.depth(), 1u);
}

}  // namespace
