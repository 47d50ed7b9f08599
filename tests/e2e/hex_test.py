#!/usr/bin/env python3
"""The hex view in a real terminal (tmux at 80 x 25): its last page, a byte
search that selects the record it finds, and records that hold no payload or
fill the whole ring.

    hex_test.py PROGRAM KOVMAKE CAPTURE CASE

PROGRAM is the viewer; KOVMAKE builds the captures of the odd records;
CAPTURE is the sample capture. CASE is one of the functions named in CASES.
Exits 0 on success, 1 on failure, 77 (skipped) without tmux.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane, coloured_rows  # noqa: E402
from foundation_test import check  # noqa: E402
from journey_test import HEX_STATUS, TEXT_STATUS, dialog_field, status  # noqa: E402

RED, BLUE, CYAN = 1, 4, 6
RING = 8192
BLOCK = re.compile(r"msg_no/\(total\)= (\d+)/\((\d+)\)")


def dump_rows(rows):
    """The 20 rows of the dump: (ring offset of the row, its 16 bytes)."""
    out = []
    for row in rows[2:22]:
        text = row[1:79]
        out.append((int(text[0:4], 16), bytes(int(text[8 + 4 * i:10 + 4 * i], 16)
                                               for i in range(16))))
    return out


def top_offset(rows):
    try:
        return int(rows[2][1:5], 16)
    except ValueError:
        return None


def selected(rows):
    """The record number of the status block."""
    found = BLOCK.search(status(rows))
    return int(found.group(1)) if found else None


def cell_colour(pane, offset):
    """The background of the dump cell of ring offset `offset` (on the page)."""
    rows = pane.capture()
    coloured = coloured_rows(pane.capture(colours=True))
    row = 2 + ((offset // 16 - top_offset(rows) // 16) % (RING // 16))
    return coloured[row][1 + 7 + 4 * (offset % 16) + 1][2]


def wait_hex(pane, what, condition=lambda rows: True):
    return pane.wait_for(lambda rows: len(rows) == 25 and HEX_STATUS in status(rows)
                         and top_offset(rows) is not None and condition(rows), what)


def ring_of(capture):
    with open(capture, "rb") as f:
        return f.read()[:RING]


# --- the cases -------------------------------------------------------------------

def last_page(program, kovmake, capture):
    """PgDn and End reach the page that ends with the ring's last 16 bytes."""
    ring = ring_of(capture)
    with Pane("%s %s" % (program, capture)) as pane:
        pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
        pane.send("F1")
        wait_hex(pane, "the hex view")
        pane.send("NPage")
        rows = wait_hex(pane, "the last page", lambda r: top_offset(r) == 0x1EC0)
        dump = dump_rows(rows)
        check(dump[-1] == (0x1FF0, ring[0x1FF0:]), "the last row shows offset 1FF0 and its bytes",
              rows)
        pane.send("Home")
        wait_hex(pane, "the first page", lambda r: top_offset(r) == 0)
        pane.send("End")
        rows = wait_hex(pane, "the last page by End", lambda r: top_offset(r) == 0x1EC0)
        check(dump_rows(rows)[-1][0] == 0x1FF0, "End: the last row at 1FF0", rows)


def search_selects(program, kovmake, capture):
    """The bytes of the second call's dialling select the record that holds
    them: the status block and the marks follow it."""
    ring = ring_of(capture)
    pattern = b"ATD5556789"
    at = ring.find(pattern)
    check(at > 0, "the sample holds the dialling of the second call")
    with Pane("%s %s" % (program, capture)) as pane:
        pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
        pane.send("F1")
        rows = wait_hex(pane, "the hex view")
        check(selected(rows) == 1, "record 1 selected at first", rows)
        pane.send("/")
        pane.wait_text("Search bytes (hex digits):")
        typed = " ".join("%02X" % b for b in pattern)
        pane.type(typed)
        pane.wait_for(lambda rows: dialog_field(rows) == typed[-30:], "the bytes typed")
        pane.send("Enter")
        rows = wait_hex(pane, "the line of the match at the top",
                        lambda r: top_offset(r) == at // 16 * 16 and selected(r) != 1)
        number = selected(rows)
        check(cell_colour(pane, at) == CYAN, "the match in the selected record's payload", rows)
        pane.send("F1")
        rows = pane.wait_for(lambda r: TEXT_STATUS in status(r), "the text view")
        check(selected(rows) == number, "the same record selected in the text view", rows)
        pane.send("Enter")
        pane.wait_for(lambda r: r[3][1:].startswith("ATD5556789"),
                      "the selected record's headline at the top, its text below")


def odd_records(program, kovmake, capture):
    """A record of length 0 is shown with its header alone; one of length
    8186 fills the ring: both draw the dump, never the text view."""
    folder = tempfile.mkdtemp(prefix="kovx")
    try:
        empty = os.path.join(folder, "empty.kov")
        whole = os.path.join(folder, "whole.kov")
        descriptions = {
            empty: 'record at 0 10:00:00.00 "ATZ\\r"\nrecord at 1 10:00:00.10 length=0\n',
            # The header alone is in the file; its length claims the ring.
            whole: "record at 0 10:00:00.00 length=8186\n",
        }
        for path, text in descriptions.items():
            with open(path + "d", "w") as d:
                d.write(text)
            subprocess.run([kovmake, path + "d", path], check=True, capture_output=True)

        with Pane("%s %s" % (program, empty)) as pane:
            pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
            pane.send("Right")
            pane.wait_for(lambda rows: selected(rows) == 2, "record 2")
            pane.send("F1")
            rows = wait_hex(pane, "the dump of record 2", lambda r: "msg_len: 0" in status(r))
            check(top_offset(rows) == 0, "the dump from the ring's start", rows)
            # Record 1 is 0-9 (4 bytes of payload), record 2's header 10-15.
            colours = [cell_colour(pane, o) for o in range(0, 20)]
            check(colours[10:16] == [RED] * 6 and colours[16:20] == [BLUE] * 4
                  and colours[:10] == [BLUE] * 10, "the header alone marked: %r" % colours, rows)

        with Pane("%s %s" % (program, whole)) as pane:
            # The chain's damage is said in place of the status block.
            pane.wait_for(lambda rows: "Damaged record chain" in status(rows)
                          and "8186bytes" in rows[2], "the text view")
            pane.send("F1")
            rows = wait_hex(pane, "the dump", lambda r: "msg_len: 8186" in status(r))
            coloured = coloured_rows(pane.capture(colours=True))
            cells = [coloured[2 + r][1 + 7 + 4 * i + 1][2] for r in range(20) for i in range(16)]
            check(cells[:6] == [RED] * 6 and set(cells[6:]) == {CYAN},
                  "the header, then payload to the end of the page", rows)
            pane.send("End")
            rows = wait_hex(pane, "the last page", lambda r: top_offset(r) == 0x1EC0)
            coloured = coloured_rows(pane.capture(colours=True))
            cells = [coloured[2 + r][1 + 7 + 4 * i + 1][2] for r in range(20) for i in range(16)]
            check(set(cells) == {CYAN}, "payload up to the ring's last byte", rows)
    finally:
        shutil.rmtree(folder)


CASES = [last_page, search_selects, odd_records]


def main():
    return tmux_pane.run_case(__doc__, CASES, 3)


if __name__ == "__main__":
    sys.exit(main())
