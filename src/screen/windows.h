// The screen windows, the window that receives keys, the save area under
// pull-downs and dialogs, and the status line.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/key.h"

namespace kovpc {

using key_handler = void (*)(con::Key key);

struct WINDOWS {
  std::uint8_t win_type;  // its own number, the index in win_table
  std::uint8_t prev_id;   // always 0
  key_handler win_func;
  std::uint8_t winleft, wintop, winright, winbottom;  // absolute, 1-based, inclusive
  std::uint8_t wincolor;
  std::uint8_t winbackground;
};

// Window numbers.
enum : std::uint8_t {
  WIN_KOV = 1,     // main area inside the frame
  WIN_OPT = 2,     // menu bar
  WIN_STT = 3,     // status line, two rows
  WIN_OPTF = 4,    // File pull-down
  WIN_OPTP = 5,    // Prtcl pull-down
  WIN_OPTC = 6,    // Channel pull-down
  WIN_OPTFO = 7,   // Open dialog
  WIN_OPTFC = 8,   // Close dialog
  WIN_OPTM = 9,    // Mode pull-down
  WIN_KOVF = 10,   // frame around the main area
  WIN_OPTFS = 11,  // Save dialog
  WIN_KOVH = 12,   // key help, over the main area
  WIN_OPTSR = 13,  // Search dialog
  WIN_OPTG = 14,   // Go to dialog
  WIN_OPTFR = 15,  // the question before Save replaces a file
};
inline constexpr int kWindowCount = 15;

// The window records. Their key handlers live in the shell, which binds them
// at start-up (bind_key_handler); until then every record has null_func.
extern WINDOWS kov, opt, stt, optf, optp, optc, optfo, optfc, optm, kovf, optfs, kovh, optsr, optg,
    optfr;
extern WINDOWS* const win_table[kWindowCount + 1];  // entry 0 unused

extern std::uint8_t win_active;
extern WINDOWS* wptr;
extern con::SavedRect saved_area;  // the screen under the pull-down or dialog open

// The console the viewer draws on.
con::Console& console();

void null_func(con::Key key);
void bind_key_handler(std::uint8_t win_idx, key_handler handler);

void win_open(std::uint8_t win_idx);
void win_save(std::uint8_t win_idx);
void win_restore(std::uint8_t win_idx);
void status_msg(const char* ptr);

// win_active 1, wptr on kov, save areas cleared, handlers back to null_func.
void reset_windows();

}  // namespace kovpc
