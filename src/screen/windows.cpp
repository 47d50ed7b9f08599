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
std::uint8_t disp_buf[4096];
std::uint8_t buf40[40];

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
  con::window(wptr->winleft, wptr->wintop, wptr->winright, wptr->winbottom);
  con::textcolor(wptr->wincolor);
  con::textbackground(wptr->winbackground);
}

void win_save(std::uint8_t win_idx) {
  if (!valid(win_idx)) return;
  wptr = win_table[win_idx];
  con::gettext(wptr->winleft, wptr->wintop, wptr->winright, wptr->winbottom, disp_buf);
}

void win_restore(std::uint8_t win_idx) {
  if (!valid(win_idx)) return;
  wptr = win_table[win_idx];
  con::puttext(wptr->winleft, wptr->wintop, wptr->winright, wptr->winbottom, disp_buf);
  win_active = WIN_KOV;
}

void background(std::uint8_t* ptr, std::uint16_t len, std::uint8_t color) {
  for (std::uint16_t i = 0; i < len; ++i) {
    std::uint8_t& attr = ptr[2 * i + 1];
    attr = static_cast<std::uint8_t>((attr & 0x8F) + 16 * color);
  }
}

void status_msg(const char* ptr) {
  win_open(WIN_STT);
  win_formater(WIN_STT);
  con::gotoxy(2, 1);
  for (const char* p = ptr; *p != '\0'; ++p) con::putch(static_cast<unsigned char>(*p));
  status_report(ptr);
  win_open(WIN_KOV);
}

void reset_windows() {
  for (int i = 1; i <= kWindowCount; ++i) win_table[i]->win_func = null_func;
  win_active = WIN_KOV;
  wptr = &kov;
  std::memset(disp_buf, 0, sizeof disp_buf);
  std::memset(buf40, 0, sizeof buf40);
}

}  // namespace kovpc
