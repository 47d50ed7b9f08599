#include "shell/startup.h"

#include <cstdlib>

#include "capture/flags.h"
#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "shell/dialogs.h"
#include "shell/find_keys.h"
#include "shell/goto_keys.h"
#include "shell/help_window.h"
#include "shell/main_keys.h"
#include "shell/menu_keys.h"
#include "shell/program_end.h"
#include "shell/save_dialog.h"
#include "text/form.h"

namespace kovpc {

void init_sys() {
  prtcl_flag.all = 1;
  ch_flag.all = 1;
  msg_flag = from_byte<MSG_FLAG>(0);
}

int c_break() {
  console().print("Control-Break pressed.  Program aborting ...\n");
  init_text();
  end_program(kBreakExitStatus);
}

namespace {

void bind_key_handlers() {
  constexpr struct {
    std::uint8_t win;
    key_handler handler;
  } kHandlers[] = {
      {WIN_KOV, win_kov_key},    {WIN_OPTF, win_opt_key},    {WIN_OPTP, win_opt_key},
      {WIN_OPTC, win_opt_key},   {WIN_OPTFO, win_file_open}, {WIN_OPTFC, win_file_close},
      {WIN_OPTM, win_opt_key},   {WIN_OPTFS, win_file_save}, {WIN_KOVH, win_help_key},
      {WIN_OPTSR, win_find_key}, {WIN_OPTG, win_goto_key},   {WIN_OPTFR, win_file_replace},
  };
  for (const auto& h : kHandlers) bind_key_handler(h.win, h.handler);
}

void open_and_draw(std::uint8_t win_idx) {
  win_open(win_idx);
  win_formater(win_idx);
}

}  // namespace

void start_up() {
  bind_key_handlers();
  console().clear_screen();
  console().set_cursor_shape(con::CursorShape::hidden);
  open_and_draw(WIN_OPT);
  open_and_draw(WIN_STT);
  open_and_draw(WIN_KOVF);
  win_active = WIN_KOV;
  open_and_draw(WIN_KOV);
  console().set_break_handler([] { return c_break() != 0; });
  init_text();
  init_sys();
  show_start_hint();
}

void show_start_hint() {
  status_msg(kStartHint);
}

void dispatch_key() {
  const con::Key key = console().read_key();
  // The terminal repaints itself after a resize; no window takes it.
  if (key.is(con::Key::Kind::resize)) return;
  wptr = win_table[win_active];
  wptr->win_func(key);
}

void key_loop() {
  for (;;) dispatch_key();
}

}  // namespace kovpc
