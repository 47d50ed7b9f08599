/*
 * Feeds keys to the shell's global console and runs its loop on them. The queue running dry throws
 * NoMoreKeys, which run_keys takes as the normal end, so state carries over between presses.
 */
#include "support/shell_driver.h"

#include "console/console.h"
#include "screen/windows.h"
#include "shell/startup.h"
#include "support/reset.h"

namespace kovtest {

void start_shell() {
  reset_everything();
  kovpc::start_up();
}

void run_keys() {
  try {
    kovpc::key_loop();
  } catch (const con::NoMoreKeys&) {
  }
}

void press(con::Key key) {
  kovpc::console().push_key(key);
  run_keys();
}

void press(char c) {
  type(std::string(1, c));
}

void type(const std::string& text) {
  for (const con::Key key : keys_of(text)) kovpc::console().push_key(key);
  run_keys();
}

}  // namespace kovtest
