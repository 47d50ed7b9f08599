#include "screen/windows.h"

#include <cstring>

#include "console/console.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"

namespace kovpc {

// clang-format off
WINDOWS kov   {1,  0, null_func,  2,  3, 79, 22, con::WHITE, con::BLUE};
WINDOWS opt   {2,  0, null_func,  1,  1, 80,  1, con::WHITE, con::GREEN};
WINDOWS stt   {3,  0, null_func,  1, 24, 80, 25, con::WHITE, con::CYAN};
WINDOWS optf  {4,  0, null_func,  3,  2, 22,  8, con::BLACK, con::CYAN};
WINDOWS optp  {5,  0, null_func,  9,  2, 28,  9, con::BLACK, con::CYAN};
WINDOWS optc  {6,  0, null_func, 16,  2, 35,  8, con::BLACK, con::CYAN};
WINDOWS optfo {7,  0, null_func, 20, 10, 59, 19, con::BLACK, con::CYAN};
WINDOWS optfc {8,  0, null_func, 20, 10, 59, 19, con::BLACK, con::CYAN};
WINDOWS optm  {9,  0, null_func, 25,  2, 44,  6, con::BLACK, con::CYAN};
WINDOWS kovf  {10, 0, null_func,  1,  2, 80, 24, con::WHITE, con::BLUE};
WINDOWS optfs {11, 0, null_func, 20, 10, 59, 19, con::BLACK, con::CYAN};
// The key help covers the main area; its spare row is the frame's bottom.
WINDOWS kovh  {12, 0, null_func,  2,  3, 79, 23, con::BLACK, con::CYAN};
WINDOWS optsr {13, 0, null_func, 20, 10, 59, 19, con::BLACK, con::CYAN};
WINDOWS optg  {14, 0, null_func, 20, 10, 59, 19, con::BLACK, con::CYAN};
WINDOWS optfr {15, 0, null_func, 20, 10, 59, 19, con::BLACK, con::CYAN};
// clang-format on

WINDOWS* const win_table[kWindowCount + 1] = {nullptr, &kov,   &opt,   &stt,  &optf, &optp,
                                              &optc,   &optfo, &optfc, &optm, &kovf, &optfs,
                                              &kovh,   &optsr, &optg,  &optfr};

std::uint8_t win_active = WIN_KOV;
WINDOWS* wptr = &kov;
con::SavedRect saved_area;

con::Console& console() {
  static con::Console instance;
  return instance;
}

namespace {
bool valid(std::uint8_t win_idx) {
  return win_idx >= 1 && win_idx <= kWindowCount;
}
}  // namespace

void null_func(con::Key /*key*/) {}

void bind_key_handler(std::uint8_t win_idx, key_handler handler) {
  if (valid(win_idx)) win_table[win_idx]->win_func = handler;
}

void win_open(std::uint8_t win_idx) {
  if (!valid(win_idx)) return;
  wptr = win_table[win_idx];
  console().set_window({wptr->winleft, wptr->wintop, wptr->winright, wptr->winbottom});
  console().set_foreground(wptr->wincolor);
  console().set_background(wptr->winbackground);
}

void win_save(std::uint8_t win_idx) {
  if (!valid(win_idx)) return;
  wptr = win_table[win_idx];
  saved_area = console().save_rect({wptr->winleft, wptr->wintop, wptr->winright, wptr->winbottom});
}

void win_restore(std::uint8_t win_idx) {
  if (!valid(win_idx)) return;
  wptr = win_table[win_idx];
  console().restore_rect(saved_area);
  win_active = WIN_KOV;
}

void status_msg(const char* ptr) {
  win_open(WIN_STT);
  win_formater(WIN_STT);
  console().move_cursor(2, 1);
  for (const char* p = ptr; *p != '\0'; ++p) console().put_char(static_cast<unsigned char>(*p));
  status_report(ptr);
  win_open(WIN_KOV);
}

void reset_windows() {
  for (int i = 1; i <= kWindowCount; ++i) win_table[i]->win_func = null_func;
  win_active = WIN_KOV;
  wptr = &kov;
  saved_area = {};
}

}  // namespace kovpc
