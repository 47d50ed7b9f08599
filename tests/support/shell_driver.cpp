#include "support/shell_driver.h"

#include "console/console.h"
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

void press_scan(int scan_code) {
  con::push_scan(scan_code);
  run_keys();
}

void press(int key) {
  con::push_key(key);
  run_keys();
}

void type(const std::string& text) {
  for (const char ch : text) con::push_key(static_cast<unsigned char>(ch));
  run_keys();
}

}  // namespace kovtest
