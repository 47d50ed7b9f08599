#!/usr/bin/env python3
"""The trace views of a loaded capture in a real terminal (tmux at 80 x 25).

    views_test.py PROGRAM KOVDUMP CAPTURE CASE

PROGRAM is the viewer, started as `PROGRAM CAPTURE`; KOVDUMP gives the
analysed text the text view must show. CASE is one of the functions named in
CASES. Exits 0 on success, 1 on failure, 77 (skipped) without tmux.
"""

import subprocess
import sys

import tmux_pane
from tmux_pane import Pane, coloured_rows

# Terminal colour numbers.
RED, BLUE, CYAN, WHITE, LIGHT_RED = 1, 4, 6, 15, 9


def check(condition, message, rows=None):
    if not condition:
        if rows is not None:
            message += "\nthe pane shows:\n" + "\n".join(rows)
        raise AssertionError(message)


def analysed_lines(kovdump, capture):
    """The lines of the analysed text as the text view shows them: the CRs
    that end captured AT command lines only return to column 1."""
    out = subprocess.run([kovdump, capture], check=True, capture_output=True).stdout
    lines = out.decode("latin-1").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [line.rstrip("\r") for line in lines]


def main_area(rows):
    """The 20 rows of the main window, 78 columns each."""
    return [row[1:79].rstrip() for row in rows[2:22]]


def wait_page(pane, lines, first, status):
    want = [line.rstrip() for line in lines[first:first + 20]]
    want += [""] * (20 - len(want))
    return pane.wait_for(
        lambda rows: len(rows) == 25 and main_area(rows) == want
        and any(status in row for row in rows[23:25]),
        "lines %d-%d of the analysed text and %r" % (first + 1, first + 20, status))


def first_record_lines(lines):
    """Number of lines of the first record: up to the second headline."""
    headlines = [i for i, line in enumerate(lines) if line[2:3] == ":" and line[5:6] == ":"]
    return headlines[1]


def text_view(program, kovdump, capture):
    lines = analysed_lines(kovdump, capture)
    check(len(lines) > 60, "the sample has several pages: %d lines" % len(lines))
    total = "/(%d)" % sum(1 for line in lines if line[2:3] == ":" and line[5:6] == ":")
    with Pane("%s %s" % (program, capture)) as pane:
        rows = wait_page(pane, lines, 0, "msg_no/(total)= 1" + total)
        check(rows[24].startswith(" Rx:  DTE-DCE Prtcl ")
              and "Press F1 to return Hex. Mode Data" in rows[24], "status block", rows)

        # The first record in light red, the rest white, all on blue.
        coloured = coloured_rows(pane.capture(colours=True))
        own = first_record_lines(lines)
        check(coloured[2][1] == (lines[0][0], LIGHT_RED, BLUE), "record 1 in light red: %r"
              % (coloured[2][:3],), rows)
        check(coloured[2 + own][1] == (lines[own][0], WHITE, BLUE), "record 2 in white: %r"
              % (coloured[2 + own][:3],), rows)

        pane.send("NPage")
        wait_page(pane, lines, 20, "msg_no/(total)= 1" + total)
        for _ in range(3):
            pane.send("Down")
        wait_page(pane, lines, 23, "msg_no/(total)= 1" + total)
        for _ in range(3):
            pane.send("Up")
        wait_page(pane, lines, 20, "msg_no/(total)= 1" + total)
        pane.send("PPage")
        wait_page(pane, lines, 0, "msg_no/(total)= 1" + total)
        pane.send("Up")
        wait_page(pane, lines, 0, "msg_no/(total)= 1" + total)

        # Right selects record 2: its lines turn light red, the page stays.
        pane.send("Right")
        rows = wait_page(pane, lines, 0, "msg_no/(total)= 2" + total)
        coloured = coloured_rows(pane.capture(colours=True))
        check(coloured[2][1][1] == WHITE and coloured[2 + own][1][1] == LIGHT_RED,
              "the highlight moved to record 2", rows)


def hex_view(program, kovdump, capture):
    lines = analysed_lines(kovdump, capture)
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, lines, 0, "msg_no/(total)= 1/")
        pane.send("NPage")
        text_rows = wait_page(pane, lines, 20, "msg_no/(total)= 1/")

        pane.send("F1")
        rows = pane.wait_text("Press F1 to return TEXT Mode Data")
        dump = [row[1:79] for row in rows[2:22]]
        check(all(r[4:7] == " : " and r[70:] == " " * 8 for r in dump), "20 dump rows", rows)
        offsets = [int(r[0:4], 16) for r in dump]
        check(all((b - a) % 8192 == 16 for a, b in zip(offsets, offsets[1:])),
              "consecutive ring lines", rows)

        # The first record ("ATZ\r", 4 payload bytes): its header on red, its
        # payload on cyan, each cell (blank, two digits, blank) in one colour.
        coloured = coloured_rows(pane.capture(colours=True))
        first_red = next((i for i in range(16) if coloured[2][1 + 7 + 4 * i][2] == RED), None)
        check(first_red is not None, "the selected record starts on the first row", rows)
        start = offsets[0] + first_red

        def cell(offset):
            row = 2 + (offset - offsets[0]) // 16
            col = 1 + 7 + 4 * (offset % 16)
            return coloured[row][col:col + 4]
        check(all(c[2] == RED for o in range(start, start + 6) for c in cell(o)),
              "header on red", rows)
        check(all(c[2] == CYAN for o in range(start + 6, start + 10) for c in cell(o)),
              "payload on cyan", rows)
        check(all(c[2] == BLUE for c in cell(start + 10)), "the next record plain", rows)

        pane.send("Down")
        pane.wait_for(lambda r: r[2][1:5] == "%04X" % (offsets[1] % 8192), "one line down")

        pane.send("F1")
        rows = wait_page(pane, lines, 20, "Press F1 to return Hex. Mode Data")
        check(rows[2:22] == text_rows[2:22], "the text page is back", rows)


CASES = [text_view, hex_view]


def main():
    return tmux_pane.run_case(__doc__, CASES, 3)


if __name__ == "__main__":
    sys.exit(main())
