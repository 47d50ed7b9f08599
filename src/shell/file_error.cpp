#include "shell/file_error.h"

#include <string>

#include "load/capture_file.h"

namespace kovpc {
namespace {

constexpr std::size_t kRowWidth = 79;
// Less of the name than this says too little about which file it was.
constexpr std::size_t kLeastOfTheName = 12;

}  // namespace

void say_file_error(Screen& screen, std::string_view prefix, std::string_view name,
                    std::string_view reason) {
  // Cleared first: the rest of a longer message would stay after this one.
  screen.clear_status();
  if (prefix.size() + kLeastOfTheName + 2 + reason.size() <= kRowWidth) {
    screen.say_at(1, 1, file_message(prefix, name, reason));
  } else {
    std::string first = file_message(prefix, name, "");
    if (!first.empty() && first.back() == ' ') first.pop_back();  // after the colon
    screen.say_at(1, 1, first);
    screen.say_at(1, 2, reason.substr(0, kRowWidth));
  }
  screen.open(WindowId::main_area);
}

}  // namespace kovpc
