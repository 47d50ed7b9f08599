/*
 * Runs the handler set, if any, before std::exit; one that throws never reaches the exit.
 */
#include "shell/program_end.h"

#include <cstdlib>

namespace kovpc {
namespace {
program_end_handler handler = nullptr;
}  // namespace

void end_program(int status) {
  if (handler != nullptr) handler(status);
  std::exit(status);
}

void set_program_end(program_end_handler h) {
  handler = h;
}

}  // namespace kovpc
