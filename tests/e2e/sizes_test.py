#!/usr/bin/env python3
"""The viewer on terminals of other sizes than 80 x 25, in tmux: as many lines
of the analysed text as the main window has rows, PgDn a window's height on,
the status rows at the bottom, and a resize that keeps the record selected.

    sizes_test.py PROGRAM KOVDUMP CAPTURE CASE

PROGRAM is the viewer, started as `PROGRAM CAPTURE`; KOVDUMP gives the
analysed text the text view must show. CASE is one of the functions named in
CASES. Exits 0 on success, 1 on failure, 77 (skipped) without tmux.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane, coloured_rows  # noqa: E402
from views_test import analysed_lines, check  # noqa: E402

MENU_BAR = "  File  Prtcl  Channel  Mode"
LIGHT_RED, BLUE = 9, 4


def main_area(rows, width, height):
    """The rows of the main window: rows 3 to height - 3, inside the frame."""
    return [row[1:width - 1].rstrip() for row in rows[2:height - 3]]


def wait_page(pane, lines, first, width, height, status):
    """The page of the text from line `first` on, as many lines as the main
    window has rows, and `status` in the status rows, the last two."""
    count = height - 5
    want = [line.rstrip() for line in lines[first:first + count]]
    want += [""] * (count - len(want))
    return pane.wait_for(
        lambda rows: len(rows) == height and rows[0] == MENU_BAR
        and main_area(rows, width, height) == want
        and status in rows[height - 2] and "Press F1" in rows[height - 1],
        "lines %d-%d of the analysed text and %r at %d x %d"
        % (first + 1, first + count, status, width, height))


def check_frame(rows, width, height):
    check(rows[1] == "\u250c" + "\u2500" * (width - 2) + "\u2510", "the frame's top", rows)
    check(rows[height - 3] == "\u2514" + "\u2500" * (width - 2) + "\u2518",
          "the frame's bottom right above the status rows", rows)


def paging(program, kovdump, capture, width, height):
    lines = analysed_lines(kovdump, capture)
    count = height - 5
    with Pane("%s %s" % (program, capture), width=width, height=height) as pane:
        rows = wait_page(pane, lines, 0, width, height, "msg_no/(total)= 1/")
        check_frame(rows, width, height)
        pane.send("NPage")
        wait_page(pane, lines, count, width, height, "msg_no/(total)= 1/")
        pane.send("NPage")
        wait_page(pane, lines, 2 * count, width, height, "msg_no/(total)= 1/")
        pane.send("PPage")
        wait_page(pane, lines, count, width, height, "msg_no/(total)= 1/")
        pane.send("Down")
        wait_page(pane, lines, count + 1, width, height, "msg_no/(total)= 1/")


def at_80x24(program, kovdump, capture):
    """19 lines a page; the key help fits the smaller main window."""
    paging(program, kovdump, capture, 80, 24)
    with Pane("%s %s" % (program, capture), width=80, height=24) as pane:
        pane.wait_text("msg_no/(total)= 1/")
        pane.send("h")
        rows = pane.wait_text("Press any key to close this help")
        check(rows[20].startswith("\u2502\u2514") and rows[21].startswith("\u2514"),
              "the help's box ends above the frame's bottom", rows)
        check("msg_no/(total)= 1/" in rows[22], "the status rows stay", rows)


def at_100x40(program, kovdump, capture):
    """35 lines a page, the frame and the status rows as wide as the terminal."""
    paging(program, kovdump, capture, 100, 40)


def page_top(lines, area):
    """The line of the text the main window shows at its top."""
    for first in range(len(lines)):
        want = [line.rstrip() for line in lines[first:first + len(area)]]
        want += [""] * (len(area) - len(want))
        if want == area:
            return first
    raise AssertionError("no page of the text: %r" % area)


def resize_between(program, kovdump, capture):
    """From 80 x 24 to 100 x 40 and back: the same top line and the same
    record selected, pages of each size, the status rows at the bottom."""
    lines = analysed_lines(kovdump, capture)
    headlines = [i for i, text in enumerate(lines) if text[2:3] == ":" and text[5:6] == ":"]
    with Pane("%s %s" % (program, capture), width=80, height=24) as pane:
        wait_page(pane, lines, 0, 80, 24, "msg_no/(total)= 1/")
        pane.send("NPage")
        wait_page(pane, lines, 19, 80, 24, "msg_no/(total)= 1/")
        for _ in range(4):
            pane.send("Right")
        rows = pane.wait_text("msg_no/(total)= 5/")
        first = page_top(lines, main_area(rows, 80, 24))

        pane.resize(100, 40)
        rows = wait_page(pane, lines, first, 100, 40, "msg_no/(total)= 5/")
        check_frame(rows, 100, 40)
        selected = headlines[4]
        if first <= selected < first + 35:
            coloured = coloured_rows(pane.capture(colours=True))
            cell = coloured[2 + selected - first][1]
            check(cell == (lines[selected][0], LIGHT_RED, BLUE),
                  "record 5 still in light red: %r" % (cell,), rows)
        pane.send("NPage")
        wait_page(pane, lines, first + 35, 100, 40, "msg_no/(total)= 5/")
        pane.send("PPage")
        wait_page(pane, lines, first, 100, 40, "msg_no/(total)= 5/")
        pane.resize(80, 24)
        wait_page(pane, lines, first, 80, 24, "msg_no/(total)= 5/")

        # The hex view takes the new size too, with the record selected.
        pane.send("F1")
        pane.wait_text("Press F1 to return TEXT")
        pane.resize(100, 40)
        rows = pane.wait_for(lambda r: len(r) == 40 and "msg_no/(total)= 5/" in r[38]
                             and "Press F1 to return TEXT" in r[39], "the hex view at 100 x 40")
        dump = [row[5:8] for row in rows[2:37]]
        check(dump == [" : "] * 35, "35 lines of the dump: %r" % dump, rows)


CASES = [at_80x24, at_100x40, resize_between]


def main():
    return tmux_pane.run_case(__doc__, CASES, 3)


if __name__ == "__main__":
    sys.exit(main())
