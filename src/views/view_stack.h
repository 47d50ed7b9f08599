// The views the user went through, the one shown on top: a view opened from
// another (a call's ladder from the call list) goes on top of it and a key
// brings the one below back; F1 and the Mode menu swap the view on top for
// another.
#pragma once

#include <cstddef>
#include <vector>

#include "views/view.h"

namespace kovpc {

class ViewStack {
 public:
  explicit ViewStack(View& bottom) : views_{&bottom} {}

  View& top() const { return *views_.back(); }
  std::size_t depth() const { return views_.size(); }

  void push(View& view) { views_.push_back(&view); }
  // The view below comes back; the bottom view stays.
  void pop() {
    if (views_.size() > 1) views_.pop_back();
  }
  void replace_top(View& view) { views_.back() = &view; }
  // `view` alone on the stack.
  void start_with(View& view) { views_ = {&view}; }
  bool holds(const View& view) const {
    for (const View* v : views_) {
      if (v == &view) return true;
    }
    return false;
  }

 private:
  std::vector<View*> views_;
};

}  // namespace kovpc
