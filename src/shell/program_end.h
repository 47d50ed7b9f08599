// The ways the program ends (File / Exit, Ctrl-Break, no memory for the text)
// all go through one place, so that a harness that drives the shell without
// end (the fuzz targets) can take them over.
#pragma once

namespace kovpc {

using program_end_handler = void (*)(int status);

// File / Exit: the user's normal way out.
inline constexpr int kExitStatus = 0;
// Ctrl-Break: an interrupt, as the shell reports a program ended by SIGINT
// (128 + 2).
inline constexpr int kBreakExitStatus = 130;

// Ends the program with STATUS: std::exit, or the handler set below, which
// must not return (it may throw).
[[noreturn]] void end_program(int status);
// Null: std::exit again.
void set_program_end(program_end_handler handler);

}  // namespace kovpc
