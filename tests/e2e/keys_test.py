#!/usr/bin/env python3
"""Finding things in a trace, in a real terminal (tmux at 80 x 25): search,
go to a record, the menus from any terminal, the key help, and the selection
on terminals with eight colours or none.

    keys_test.py PROGRAM KOVDUMP CAPTURE CASE

PROGRAM is the viewer; KOVDUMP gives the analysed text the view must show;
CAPTURE is the sample capture. CASE is one of the functions named in CASES.
Exits 0 on success, 1 on failure, 77 (skipped) without tmux.
"""

import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane, coloured_rows, styled_rows  # noqa: E402
from foundation_test import check  # noqa: E402
from journey_test import (HEX_STATUS, MENUS, TEXT_STATUS, Dump, dialog_field,  # noqa: E402
                          open_menu, status, wait_page)
from views_test import main_area  # noqa: E402

LIGHT_RED, BLUE = 9, 4
HELP_END = "Press any key to close this help"


def is_headline(line):
    return line[2:3] == ":" and line[5:6] == ":" and line[8:9] == ":"


def record_of(dump, index):
    """The record (from 1) whose text holds line index."""
    return sum(1 for line in dump.lines[:index + 1] if is_headline(line))


def line_with(dump, text, start=0):
    return next(i for i in range(start, len(dump.lines)) if text in dump.lines[i])


def wait_top(pane, dump, first, what):
    """The text view from line first on, with the record of that line selected."""
    block = "msg_no/(total)= %d/(%d)" % (record_of(dump, first), dump.records)
    return pane.wait_for(
        lambda rows: len(rows) == 25 and main_area(rows) == dump.page(first)
        and block in status(rows), "%s: line %d at the top and %r" % (what, first + 1, block))


def type_into(pane, title, text):
    pane.wait_text(title)
    pane.type(text)
    pane.wait_for(lambda rows: dialog_field(rows) == text, "%r typed" % text)
    pane.send("Enter")


# --- the cases -------------------------------------------------------------------

def find_called_number(program, kovdump, capture):
    """The second call's number: first the AT command that dialled it, then
    the SETUP that carries it, whose headline Enter brings to the top."""
    dump = Dump(kovdump, capture)
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        pane.send("/")
        type_into(pane, "Search:", "5556789")
        wait_top(pane, dump, line_with(dump, "ATD5556789"), "the AT command")
        pane.send("n")
        number = line_with(dump, "[5556789]")
        rows = wait_top(pane, dump, number, "the called party number")
        check("Q.931+Q.921 D" in rows[24], "a D-channel record selected", rows)
        pane.send("Enter")
        setup = max(i for i in range(number) if is_headline(dump.lines[i]))
        rows = wait_top(pane, dump, setup, "the SETUP's headline")
        check(main_area(rows)[2].endswith("SETUP"), "the record is the SETUP", rows)
        coloured = coloured_rows(pane.capture(colours=True))
        check(coloured[2][1][1:] == (LIGHT_RED, BLUE), "its lines in light red", rows)
        # No match: said, and nothing moves.
        pane.send("/")
        type_into(pane, "Search:", "5554321")
        pane.wait_for(lambda r: "Not found: 5554321" in status(r)
                      and main_area(r) == dump.page(setup), "no match said")


def go_to_record(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    headlines = [i for i, line in enumerate(dump.lines) if is_headline(line)]
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        pane.send("g")
        type_into(pane, "Go to record number or time:", "10")
        wait_top(pane, dump, headlines[9], "record 10")
        # The first record at or after a time: the second call's ATD at 10:16:02.75.
        pane.send("g")
        type_into(pane, "Go to record number or time:", "10:16:02")
        rows = wait_top(pane, dump, line_with(dump, "10:16:02:75"), "10:16:02")
        check("ATD5556789" in rows[3], "the dialling of the second call", rows)
        pane.send("g")
        type_into(pane, "Go to record number or time:", "0")
        pane.wait_for(lambda r: "No record 0: the records are 1 to %d" % dump.records
                      in status(r) and main_area(r) == main_area(rows), "record 0 refused")
        # In the hex view: the line of the record's first byte (the sample's
        # first record is laid at ring offset 7800).
        pane.send("F1")
        pane.wait_for(lambda r: HEX_STATUS in status(r), "the hex view")
        pane.send("g")
        type_into(pane, "Go to record number or time:", "1")
        pane.wait_for(lambda r: r[2][1:5] == "%04X" % (7800 // 16 * 16)
                      and "msg_no/(total)= 1/" in status(r), "record 1's first byte")


def menus_from_any_terminal(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        before = pane.capture(colours=True)
        pane.send("F10")
        open_menu(pane, "M-f")
        pane.send("Escape")
        pane.wait_for(lambda rows: rows == before, "the screen back", colours=True)
        # Esc, a pause, a letter: as Alt and the letter.
        pane.send("Escape")
        time.sleep(0.3)
        pane.send("p")
        open_menu(pane, "M-p")
        pane.send("Escape")
        pane.wait_for(lambda rows: rows == before, "the screen back", colours=True)
        # Too late: the letter is only a letter, and the next Alt key works.
        pane.send("Escape")
        time.sleep(1.5)
        pane.send("p", "M-m")
        open_menu(pane, "M-m")
        # The red letter of an entry carries it out: Hexdecimal Mode.
        pane.send("h")
        pane.wait_for(lambda rows: HEX_STATUS in status(rows)
                      and "Hexdecimal Mode" not in "".join(rows), "the hex view")
        pane.send("M-m")
        open_menu(pane, "M-m")
        pane.send("T")
        pane.wait_for(lambda rows: rows == before, "the text view back", colours=True)


def key_help(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        pane.send("NPage", "Right", "Right")
        pane.wait_for(lambda rows: "msg_no/(total)= 3/" in status(rows)
                      and TEXT_STATUS in status(rows), "record 3")
        before = pane.capture(colours=True)
        for open_key, close_key in [("h", "x"), ("F2", "Down")]:
            pane.send(open_key)
            rows = pane.wait_text(HELP_END)
            check(any("Home End" in r for r in rows) and any("F10" in r for r in rows),
                  "the keys listed", rows)
            pane.send(close_key)
            pane.wait_for(lambda rows: rows == before, "the screen exactly as before",
                          colours=True)


def selection_without_colours(program, kovdump, capture):
    """With eight colours or none, the selected record and the highlighted
    menu entry still differ from their neighbours."""
    dump = Dump(kovdump, capture)
    second = next(i for i in range(1, len(dump.lines)) if is_headline(dump.lines[i]))
    for term in ["vt100", "xterm"]:
        with Pane("%s %s" % (program, capture), term=term) as pane:
            wait_page(pane, dump, 0)
            pane.send("Right")
            rows = pane.wait_for(lambda r: "msg_no/(total)= 2/" in status(r), "record 2")
            styled = styled_rows(pane.capture(colours=True))
            other, selected = styled[2][1][1:], styled[2 + second][1][1:]
            check(selected != other, "%s: record 2 (%r) looks other than record 1 (%r)"
                  % (term, selected, other), rows)
            check(styled[2 + second][5][1:] == selected, "%s: all of record 2 alike" % term)
            # Not by a dark colour alone, which bold need not brighten.
            check(selected[3] or selected[4], "%s: record 2 underlined or reversed: %r"
                  % (term, selected), rows)

            pane.send("M-f")
            pane.wait_text("Save to File")
            styled = styled_rows(pane.capture(colours=True))
            # The mark column of the first two entries (screen column 4; the
            # pull-down starts at column 3).
            highlighted, plain = styled[2][3][1:], styled[3][3][1:]
            check(highlighted != plain, "%s: the highlight (%r) looks other than an entry (%r)"
                  % (term, highlighted, plain), pane.capture())
            pane.send("Escape")


# A headline's protocol and side, and what the status block says of such a
# record: Tx for what the adapter sent, Rx for what it received.
SIDES = [
    ("AT CMD   DTE ->", "Rx:  DTE-DCE Prtcl"),
    ("AT CMD   <- DCE", "Tx:  DTE-DCE Prtcl"),
    ("LAPD     D  TE", "Tx:  Q.931+Q.921 D"),
    ("LAPD     D  NT", "Rx:  Q.931+Q.921 D"),
    ("X.75 SLP B1 DCE:", "Tx:  X.75 on B1 ch"),
    ("X.75 SLP B1 DTE:", "Rx:  X.75 on B1 ch"),
    ("X.75 SLP B2 DCE:", "Tx:  X.75 on B2 ch"),
    ("X.75 SLP B2 DTE:", "Rx:  X.75 on B2 ch"),
    ("V.120    B1 Tx", "Tx:  V.120 on B1 ch"),
    ("V.120    B1 Rx", "Rx:  V.120 on B1 ch"),
    ("V.120    B2 Tx", "Tx:  V.120 on B2 ch"),
    ("V.120    B2 Rx", "Rx:  V.120 on B2 ch"),
]


def status_direction(program, kovdump, capture):
    """For a record of every protocol and side the sample holds, the status
    block's Tx or Rx agrees with the side its headline names."""
    dump = Dump(kovdump, capture)
    headlines = [i for i, line in enumerate(dump.lines) if is_headline(line)]
    seen = 0
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        for label, block in SIDES:
            first = next((i for i in headlines if dump.lines[i][24:].startswith(label)), None)
            if first is None:
                continue
            seen += 1
            pane.send("g")
            type_into(pane, "Go to record number or time:", str(record_of(dump, first)))
            rows = wait_top(pane, dump, first, label)
            check(rows[24].startswith(" " + block), "%s: %r" % (label, rows[24]), rows)
    check(seen >= 8, "the sample holds records of most sides: %d" % seen)


CASES = [find_called_number, go_to_record, menus_from_any_terminal, key_help,
         selection_without_colours, status_direction]


def main():
    return tmux_pane.run_case(__doc__, CASES, 3)


if __name__ == "__main__":
    sys.exit(main())
