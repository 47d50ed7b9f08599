#include "shell/file_error.h"

#include <string>

#include "load/capture_file.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"

namespace kovpc {
namespace {

constexpr std::size_t kRowWidth = 79;
// Less of the name than this says too little about which file it was.
constexpr std::size_t kLeastOfTheName = 12;

}  // namespace

void say_file_error(std::string_view prefix, std::string_view name, std::string_view reason) {
  // Cleared first: the rest of a longer message would stay after this one.
  win_open(WIN_STT);
  win_formater(WIN_STT);
  if (prefix.size() + kLeastOfTheName + 2 + reason.size() <= kRowWidth) {
    status_printf(1, 1, "%s", file_message(prefix, name, reason).c_str());
  } else {
    std::string first = file_message(prefix, name, "");
    if (!first.empty() && first.back() == ' ') first.pop_back();  // after the colon
    status_printf(1, 1, "%s", first.c_str());
    status_printf(1, 2, "%s", std::string(reason.substr(0, kRowWidth)).c_str());
  }
  win_open(WIN_KOV);
}

}  // namespace kovpc
