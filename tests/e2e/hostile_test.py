#!/usr/bin/env python3
"""The viewer given what a user may throw at it, in a real terminal (tmux):
a terminal resized while a dialog is open, a fifo named in the Open dialog.

    hostile_test.py PROGRAM CAPTURE CASE

Exits 0 on success, 1 on failure, 77 (skipped) without tmux.
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane  # noqa: E402
from foundation_test import check, MENU_BAR  # noqa: E402

OPEN_TITLE = "Please keyin the file name below:"


def dialog_field(rows):
    return rows[12][22:52].rstrip()


def resize_in_dialog(program, capture):
    """The dialog survives the terminal shrinking and growing again, with
    what was typed, and takes the rest of the name."""
    with Pane(program) as pane:
        pane.wait_for(lambda rows: rows and rows[0] == MENU_BAR, "the start-up screen")
        pane.send("M-f")
        pane.wait_text("Save to File")
        pane.send("Enter")
        pane.wait_text(OPEN_TITLE)
        head, tail = capture[:-6], capture[-6:]
        pane.type(head)
        pane.wait_for(lambda rows: dialog_field(rows) == head[-30:], "the typed name")
        pane.resize(60, 20)
        pane.wait_text("at least 80 x 24")
        pane.resize(80, 25)
        pane.wait_for(lambda rows: OPEN_TITLE in "".join(rows)
                      and dialog_field(rows) == head[-30:], "the dialog back with the name")
        pane.type(tail)
        pane.send("Enter")
        pane.wait_text("msg_no/(total)= 1/")


def fifo_in_dialog(program, capture):
    """A fifo is refused at once, not waited on."""
    folder = tempfile.mkdtemp(prefix="kovh")
    fifo = os.path.join(folder, "pipe")
    os.mkfifo(fifo)
    try:
        with Pane(program) as pane:
            pane.wait_for(lambda rows: rows and rows[0] == MENU_BAR, "the start-up screen")
            pane.send("M-f")
            pane.wait_text("Save to File")
            pane.send("Enter")
            pane.wait_text(OPEN_TITLE)
            pane.type(fifo)
            pane.send("Enter")
            rows = pane.wait_text("not a regular file")
            check(OPEN_TITLE not in "".join(rows), "the dialog closed", rows)
    finally:
        os.unlink(fifo)
        os.rmdir(folder)


CASES = [resize_in_dialog, fifo_in_dialog]


def main():
    return tmux_pane.run_case(__doc__, CASES, 2)


if __name__ == "__main__":
    sys.exit(main())
