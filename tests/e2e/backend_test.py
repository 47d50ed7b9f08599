#!/usr/bin/env python3
"""The terminal backend in a real terminal (tmux at 80 x 25), driven by the
demo program: what the terminal shows must be the console's screen after
every kind of update, scrolls included, and the cursor must follow the
console.

    backend_test.py DEMO_PROGRAM CASE

Exits 0 on success, 1 on failure, 77 (skipped) when tmux is not installed.
"""

import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane  # noqa: E402


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def console_screen(pane, dump):
    """Asks the demo for the console's screen; returns it as rows."""
    if os.path.exists(dump):
        os.remove(dump)
    pane.type("d")
    for _ in range(200):
        if os.path.exists(dump):
            with open(dump, encoding="utf-8") as f:
                rows = f.read().split("\n")[:25]
            if len(rows) == 25:
                return rows
        time.sleep(0.05)
    raise AssertionError("the demo wrote no screen dump")


def shows_console(pane, dump, step):
    expected = console_screen(pane, dump)
    pane.wait_for(lambda rows: rows == expected, "the console's screen after " + step)


def scrolling(program, dump):
    with Pane("env KOV_DEMO_DUMP=%s %s lines" % (dump, program)) as pane:
        pane.wait_text("1 ")
        steps = [("Down",), ("Down", "Down", "Down"), ("Up",), ("Up", "Up"), ("PageDown",),
                 ("Down",), ("Up", "Up"), ("PageDown", "Down", "Up", "Down")]
        for keys in steps:
            pane.send(*keys)
            shows_console(pane, dump, " ".join(keys))
        # Cursor keys as terminals send them outside keypad mode.
        pane.type("\x1b[B")
        shows_console(pane, dump, "ESC [ B")
        check(pane.capture()[2].startswith("\u250243 "), "ESC [ B is Down")
        pane.type("\x1b[A")
        shows_console(pane, dump, "ESC [ A")
        rows = pane.capture()
        check(rows[2].startswith("\u250242 ") and rows[21].startswith("\u250261 "),
              "lines 42-61 shown:\n" + "\n".join(rows))


def cursor(program, dump):
    with Pane("env KOV_DEMO_DUMP=%s %s" % (dump, program)) as pane:
        pane.wait_text("File")
        check(not pane.cursor_visible(), "hidden at start")
        pane.type("c")
        pane.wait_for(lambda rows: pane.cursor_visible(), "the cursor shown")
        # Column 10, row 5 of the main window (which starts at column 2, row 3).
        check(pane.cursor_position() == (11, 7), "at %r" % (pane.cursor_position(),))
        pane.type("h")
        pane.wait_for(lambda rows: not pane.cursor_visible(), "the cursor hidden")


def unusable_terminals(program, dump):
    del dump
    with Pane("env PS1='$ ' bash --norc --noprofile") as pane:
        pane.wait_text("$")
        pane.type("TERM=dumb %s; echo status=$?; TERM=no-such-terminal %s; echo status=$?"
                  % (program, program))
        pane.send("Enter")
        rows = pane.wait_for(lambda rows: sum(r.startswith("status=") for r in rows) == 2,
                             "both programs refused")
        text = "\n".join(rows)
        check("cannot place the cursor" in text and "terminal type is unknown" in text
              and text.count("status=2") == 2, "refused with a message:\n" + text)


CASES = [scrolling, cursor, unusable_terminals]


def main():
    with tempfile.TemporaryDirectory() as folder:
        screen = os.path.join(folder, "screen.txt")
        return tmux_pane.run_case(__doc__, CASES, 1,
                                  lambda case, program: case(program, screen))


if __name__ == "__main__":
    sys.exit(main())
