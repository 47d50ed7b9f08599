#!/usr/bin/env python3
"""The viewer's start-up screen and its ways out, in a real terminal (tmux at
80 x 25).

    foundation_test.py PROGRAM CASE

CASE is one of the functions named in CASES. Exits 0 on success, 1 on
failure, 77 (skipped) when tmux is not installed.
"""

import signal
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane, coloured_rows, end_colours  # noqa: E402

MENU_BAR = "  File  Prtcl  Channel  Mode"
FRAME = (["\u250c" + "\u2500" * 78 + "\u2510"]
         + ["\u2502" + " " * 78 + "\u2502"] * 20
         + ["\u2514" + "\u2500" * 78 + "\u2518"])
BREAK_MESSAGE = "Control-Break pressed.  Program aborting ..."
# The status line with no capture loaded: how to begin.
START_HINT = " Open a capture: F10 or Alt-F, then Open...      Help on the keys: h or F2"
FILE_ENTRIES = ["Open...", "Close", "Save to File", "Exit"]

# Terminal colour numbers (the PC numbers blue and red the other way round).
BLACK, RED, GREEN, BLUE, CYAN, WHITE = 0, 1, 2, 4, 6, 15


def check(condition, message, rows=None):
    if not condition:
        if rows is not None:
            message += "\nthe pane shows:\n" + "\n".join(rows)
        raise AssertionError(message)


def shell(program):
    """A pane with a plain shell in which the program is started, so that
    what it leaves behind (and the shell itself) can be looked at."""
    pane = Pane("env PS1='$ ' bash --norc --noprofile")
    try:
        pane.wait_text("$")
        pane.type("%s; echo status=$?" % program)
        pane.send("Enter")
    except BaseException:
        pane.close()
        raise
    return pane


def wait_start_screen(pane):
    return pane.wait_for(lambda rows: len(rows) > 1 and rows[0] == MENU_BAR
                         and rows[1] == FRAME[0], "the start-up screen")


def check_shell_usable(pane):
    """The terminal modes are back: the shell echoes, lines are cooked and
    Ctrl-C is a signal again."""
    pane.type("stty -a | tr -s '; ' '\\n\\n' | grep -x -e icanon -e echo -e isig"
              " | tr '\\n' ' '; echo :modes")
    pane.send("Enter")
    rows = pane.wait_text("isig icanon echo :modes")
    check(any(r.startswith("isig icanon echo") for r in rows), "terminal modes", rows)


def start_screen(program):
    with Pane(program) as pane:
        rows = wait_start_screen(pane)
        check(len(rows) == 25, "25 rows", rows)
        check(rows[1:23] == FRAME, "the frame on rows 2-23", rows)
        check(rows[23] == START_HINT and rows[24] == "", "the start hint on the status line", rows)
        check(pane.cursor_visible() is False, "the cursor is hidden")

        captured = pane.capture(colours=True)
        coloured = coloured_rows(captured)
        bar = coloured[0]
        check(bar[2] == ("F", RED, GREEN) and bar[8] == ("P", RED, GREEN)
              and bar[15] == ("C", RED, GREEN) and bar[24] == ("M", RED, GREEN),
              "red hot letters on green: %r" % bar[:26])
        check(bar[3] == ("i", WHITE, GREEN), "white titles on green: %r" % bar[:5])
        frame = coloured[2]
        check(frame[0] == ("\u2502", WHITE, BLUE) and frame[40] == (" ", WHITE, BLUE),
              "frame and main area white on blue: %r" % frame[:3])
        check(end_colours(captured, 23)[1] == CYAN, "a cyan status line: %r" % captured[23])


def file_menu(program):
    with Pane(program) as pane:
        wait_start_screen(pane)
        before = pane.capture(colours=True)
        pane.send("M-f")
        rows = pane.wait_text("Save to File")
        check(rows[1][2:22] == "\u250c" + "\u2500" * 18 + "\u2510", "the pull-down's top", rows)
        for i, entry in enumerate(FILE_ENTRIES):
            row = rows[2 + i]
            check(row[2] == "\u2502" and row[21] == "\u2502" and row[4:4 + len(entry)] == entry,
                  "entry %r in row %d" % (entry, 3 + i), rows)
        check(rows[6][2:22] == "\u2514" + "\u2500" * 18 + "\u2518", "the pull-down's bottom", rows)
        entry = coloured_rows(pane.capture(colours=True))[3][4]
        check(entry[2] in (CYAN, GREEN) and entry[1] in (BLACK, RED), "black on cyan: %r" % (entry,))

        pane.send("Escape")
        pane.wait_for(lambda rows: rows == before, "the screen as before Alt-F", colours=True)

        # Upper case works too.
        pane.send("Escape", "F")
        menu = pane.wait_text("Save to File")
        pane.send("Escape")
        pane.wait_for(lambda rows: rows == before, "the screen as before Alt-F", colours=True)
        # Alt-F, Esc, Alt-F arriving at once (ESC f ESC ESC f): open, closed, open.
        pane.send("M-f", "Escape", "M-f")
        pane.wait_for(lambda rows: rows == menu, "the menu open")
        pane.send("Escape")
        pane.wait_for(lambda rows: rows == before, "the screen as before Alt-F", colours=True)


def ctrl_break(program):
    with shell(program) as pane:
        wait_start_screen(pane)
        pane.send("C-c")
        rows = pane.wait_text("status=")
        at = next(i for i, r in enumerate(rows) if r.startswith("status="))
        check(at > 0 and rows[at - 1] == BREAK_MESSAGE,
              "the Ctrl-Break message left readable above the exit status", rows)
        # As the shell reports a program ended by an interrupt: 128 + SIGINT.
        check(rows[at] == "status=%d" % (128 + signal.SIGINT), "exit status 130", rows)
        check_shell_usable(pane)


def ctrl_break_in_menu(program):
    with shell(program) as pane:
        wait_start_screen(pane)
        pane.send("M-f")
        pane.wait_text("Save to File")
        pane.send("C-c")
        rows = pane.wait_text("status=")
        at = next(i for i, r in enumerate(rows) if r.startswith("status="))
        # The message in one line, and nothing of the pull-down it scrolled.
        check(at > 1 and rows[at - 1] == BREAK_MESSAGE and "echo status" in rows[at - 2],
              "only the message, in one line", rows)
        check_shell_usable(pane)


def ctrl_break_in_dialog(program):
    """Ctrl-C while a name is typed: only the message is left."""
    with shell(program) as pane:
        wait_start_screen(pane)
        pane.send("M-f")
        pane.wait_text("Save to File")
        pane.send("Enter")
        pane.wait_text("Please keyin the file name below:")
        pane.type("xy")
        pane.wait_for(lambda rows: any("xy" in r for r in rows), "the typed name")
        pane.send("C-c")
        rows = pane.wait_text("status=")
        at = next(i for i, r in enumerate(rows) if r.startswith("status="))
        check(at > 0 and rows[at - 1] == BREAK_MESSAGE, "only the message left", rows)
        check_shell_usable(pane)


def file_exit(program):
    with shell(program) as pane:
        wait_start_screen(pane)
        pane.send("M-f")
        pane.wait_text("Save to File")
        pane.send("Down", "Down", "Down", "Enter")
        rows = pane.wait_text("status=")
        at = next(i for i, r in enumerate(rows) if r.startswith("status="))
        check(rows[at] == "status=0", "exit status 0: the normal way out", rows)
        check(at > 0 and rows[at - 1].endswith("; echo status=$?"),
              "nothing printed after File/Exit", rows)
        check_shell_usable(pane)


def terminated(program):
    with shell(program) as pane:
        wait_start_screen(pane)
        pane.signal_child(signal.SIGTERM)
        rows = pane.wait_text("status=")
        check("status=%d" % (128 + signal.SIGTERM) in rows, "ended by the signal", rows)
        check_shell_usable(pane)


def small_terminal(program):
    with Pane(program, width=60, height=20) as pane:
        rows = pane.wait_text("at least 80 x 24")
        check(any("this one is 60 x 20" in r for r in rows), "the size in the message", rows)
        pane.send("M-f")  # ignored while the screen cannot be seen
        pane.resize(80, 25)
        rows = wait_start_screen(pane)
        check(rows[1:23] == FRAME and "Save to File" not in "".join(rows),
              "the full screen after growing", rows)
        pane.resize(70, 25)
        pane.wait_text("this one is 70 x 25")
        pane.resize(80, 25)
        wait_start_screen(pane)


CASES = [start_screen, file_menu, ctrl_break, ctrl_break_in_menu, ctrl_break_in_dialog, file_exit, terminated,
         small_terminal]


def main():
    return tmux_pane.run_case(__doc__, CASES, 1)


if __name__ == "__main__":
    sys.exit(main())
