#!/usr/bin/env python3
"""The viewer used from end to end, as a user would, in a real terminal (tmux
at 80 x 25): opening, paging, filtering, saving, closing and leaving.

    journey_test.py PROGRAM KOVDUMP CAPTURE CASE

PROGRAM is the viewer; KOVDUMP gives the analysed text the views and the
saved files must match; CAPTURE is the sample capture. CASE is one of the
functions named in CASES. Exits 0 on success, 1 on failure, 77 (skipped)
without tmux.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane, coloured_rows  # noqa: E402
from foundation_test import MENU_BAR, START_HINT, check, check_shell_usable, shell  # noqa: E402
from views_test import main_area  # noqa: E402

GREEN = 2  # the background of the highlighted menu entry

MENUS = {
    "M-f": ["Open...", "Close", "Save to File", "Exit"],
    "M-p": ["ALL", "DTE-DCE", "X.75", "V.120", "Q.931 + Q.921"],
    "M-c": ["ALL  Channels", "B 1  Channel", "B 2  Channel", "D    Channel"],
    "M-m": ["Hexdecimal Mode", "Text Mode", "Call List", "Problem List"],
}
OPEN_TITLE = "Please keyin the file name below:"
SAVE_TITLE = "Save analysed text to target file:"
CLOSE_TITLE = "Do you really want to close file:"
NO_FILE = "No file is currently openning."
NO_DATA = "no data available"
TEXT_STATUS = "Press F1 to return Hex. Mode Data"
HEX_STATUS = "Press F1 to return TEXT Mode Data"
SAVED = re.compile(r"^(\d+) bytes analysed file saved\.$")
HEX_ROW = re.compile(r"^[0-9A-F]{4} : ")
MISSING = "/no/such/file"
MISSING_ERROR = "File Open Error: /no/such/file: No such file or directory"


# --- the expected text ---------------------------------------------------------

class Dump:
    """kovdump's analysed text of the capture under one filter."""

    def __init__(self, kovdump, capture, *options):
        self.data = subprocess.run([kovdump, capture] + list(options), check=True,
                                   capture_output=True).stdout
        lines = self.data.decode("latin-1").split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        # The CRs that end captured AT command lines only return to column 1.
        self.lines = [line.rstrip("\r") for line in lines]
        self.records = sum(1 for line in self.lines if line[2:3] == ":" and line[5:6] == ":")

    def page(self, first):
        want = [line.rstrip() for line in self.lines[first:first + 20]]
        return want + [""] * (20 - len(want))


def status(rows):
    return "\n".join(rows[23:25])


def wait_page(pane, dump, first, total=None):
    """The text view on the page from line first, with record 1 selected."""
    total = dump.records if total is None else total
    block = "msg_no/(total)= 1/(%d)" % total
    return pane.wait_for(
        lambda rows: len(rows) == 25 and main_area(rows) == dump.page(first)
        and block in status(rows) and TEXT_STATUS in status(rows),
        "lines %d-%d of the analysed text and %r" % (first + 1, first + 20, block))


def wait_blank(pane, message):
    """The main area blank and message on the status line."""
    return pane.wait_for(
        lambda rows: len(rows) == 25 and main_area(rows) == [""] * 20
        and message in status(rows), "a blank main area and %r" % message)


def wait_start_screen(pane):
    """The main area blank and the start hint on the status line: no capture."""
    return pane.wait_for(
        lambda rows: len(rows) == 25 and main_area(rows) == [""] * 20
        and status(rows) == START_HINT + "\n" and frame_whole(rows), "the screen of no capture")


def frame_whole(rows):
    """The frame around the main area."""
    return (rows[1][0] == "\u250c" and rows[22][0] == "\u2514"
            and all(r[0] == "\u2502" and r[79] == "\u2502" for r in rows[2:22]))


# --- menus and dialogs ---------------------------------------------------------

def menu_box(rows):
    """(first row, left column) of the open pull-down: its top corner on row 2."""
    return 2, rows[1].index("\u250c", 1)


def highlighted(pane, entries):
    """Index of the highlighted entry of the open pull-down, or None (also
    while the screen is still changing)."""
    try:
        top, left = menu_box(pane.capture())
        coloured = coloured_rows(pane.capture(colours=True))
        marked = [i for i in range(len(entries)) if coloured[top + i][left + 1][2] == GREEN]
    except (ValueError, IndexError):
        return None
    return marked[0] if len(marked) == 1 else None


def open_menu(pane, key):
    entries = MENUS[key]
    pane.wait_for(lambda rows: all(any(e in r for r in rows) for e in entries)
                  and highlighted(pane, entries) is not None, "the %s pull-down" % key)
    return entries


def choose(pane, key, entry, already_open=False):
    """Opens a pull-down, moves the highlight to entry (from wherever the menu
    remembered it) and presses Enter."""
    if not already_open:
        pane.send(key)
    entries = open_menu(pane, key)
    want = entries.index(entry)
    steps = (want - highlighted(pane, entries)) % len(entries)
    if steps:
        pane.send(*["Down"] * steps)
    pane.wait_for(lambda rows: highlighted(pane, entries) == want, "%r highlighted" % entry)
    pane.send("Enter")


def marked_entries(rows, entries):
    """The entries of the open Prtcl or Channel pull-down with an "x" mark."""
    try:
        top, left = menu_box(rows)
    except ValueError:
        return None
    return [e for i, e in enumerate(entries) if rows[top + i][left + 1:left + 3] == "x "]


def toggle(pane, key, entry, marked, already_open=False):
    """Chooses a filter entry; the menu stays open with the marks in marked."""
    entries = MENUS[key]
    choose(pane, key, entry, already_open)
    pane.wait_for(lambda rows: marked_entries(rows, entries) == marked,
                  "the marks %r" % (marked,))


def dialog_field(rows):
    """The input field of an open dialog: 30 columns at column 4 of its row 4."""
    return rows[12][22:52].rstrip()


def erase_field(pane):
    """Backspace until the field of the open dialog is empty: it shows the
    name used last (a name holds at most 79 bytes)."""
    if dialog_field(pane.capture()):
        pane.send(*["BSpace"] * 80)
    pane.wait_for(lambda rows: dialog_field(rows) == "", "an empty field")


def type_name(pane, title, name):
    """Types a name into the open dialog, over the name it showed; the field
    shows its last 30 characters."""
    pane.wait_text(title)
    erase_field(pane)
    pane.type(name)
    pane.wait_for(lambda rows: dialog_field(rows) == name[-30:], "%r in the field" % name)


def open_file(pane, name):
    choose(pane, "M-f", "Open...")
    type_name(pane, OPEN_TITLE, name)
    pane.send("Enter")


def save_file(pane, name, dump):
    """Saves through the Save dialog; checks the file against kovdump and the
    count reported (the bytes in the file)."""
    under = main_area(pane.capture())
    choose(pane, "M-f", "Save to File")
    type_name(pane, SAVE_TITLE, name)
    pane.send("Enter")
    rows = pane.wait_for(lambda rows: SAVED.match(rows[23]) is not None
                         and SAVE_TITLE not in "".join(rows), "the saved report")
    check(main_area(rows) == under, "the view under the dialog is back", rows)
    with open(name, "rb") as saved:
        data = saved.read()
    check(data == dump.data, "%s holds kovdump's text (%d bytes, %d expected)"
          % (name, len(data), len(dump.data)))
    count = int(SAVED.match(rows[23]).group(1))
    check(count == len(data), "the count %d is the bytes in the file: %d" % (count, len(data)),
          rows)


def save_refused(pane, name, reason):
    """Save with no analysed text: no dialog, the reason on the status line
    and the file that stood there as it was."""
    with open(name, "wb") as old:
        old.write(b"old text\r\n")
    under = main_area(pane.wait_for(lambda rows: "Save to File" not in "".join(rows),
                                    "no pull-down open"))
    choose(pane, "M-f", "Save to File")
    rows = pane.wait_for(lambda rows: reason in status(rows) and "Save to File" not in rows[3],
                         "Save refused with %r" % reason)
    check(SAVE_TITLE not in "".join(rows), "no Save dialog", rows)
    check(main_area(rows) == under, "the main area as it was", rows)
    with open(name, "rb") as saved:
        check(saved.read() == b"old text\r\n", "%s untouched" % name)


def close_file(pane, shown):
    choose(pane, "M-f", "Close")
    rows = pane.wait_text(CLOSE_TITLE)
    check(dialog_field(rows) == shown, "the Close dialog shows %r" % shown, rows)
    pane.send("Enter")
    wait_blank(pane, "")


# --- the cases -------------------------------------------------------------------

def open_and_page(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    check(len(dump.lines) > 40, "the sample has several pages: %d lines" % len(dump.lines))
    with Pane(program) as pane:
        pane.wait_for(lambda rows: rows and rows[0] == MENU_BAR, "the start-up screen")
        open_file(pane, capture)
        wait_page(pane, dump, 0)
        pane.send("NPage")
        text = wait_page(pane, dump, 20)

        pane.send("F1")
        rows = pane.wait_for(lambda rows: HEX_STATUS in status(rows), "the hex view")
        check(all(HEX_ROW.match(row[1:]) for row in rows[2:22]), "20 hex dump rows", rows)
        pane.send("F1")
        rows = wait_page(pane, dump, 20)
        check(rows == text, "the same text page back", rows)


def protocol_filter(program, kovdump, capture):
    dump = Dump(kovdump, capture, "--prtcl", "x75")
    check(0 < dump.records < Dump(kovdump, capture).records, "the sample has some X.75 records")
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, Dump(kovdump, capture), 0)
        pane.send("M-p")
        rows = pane.wait_text("Q.931 + Q.921")
        check(marked_entries(rows, MENUS["M-p"]) == ["ALL"], "ALL marked at start", rows)
        toggle(pane, "M-p", "X.75", ["X.75"], already_open=True)
        pane.send("Escape")
        wait_page(pane, dump, 0)

        # No X.75 on B 2: an empty index, which F1 and the cursor keys report
        # until the filter lets records through again.
        nothing = Dump(kovdump, capture, "--prtcl", "x75", "--ch", "b2")
        check(nothing.data == b"", "the sample has no X.75 on B 2")
        toggle(pane, "M-c", "B 2  Channel", ["B 2  Channel"])
        pane.send("Escape")
        wait_blank(pane, NO_DATA)
        folder = tempfile.mkdtemp(prefix="kovj")
        try:
            save_refused(pane, os.path.join(folder, "none.txt"), NO_DATA)
            for key in ["F1", "NPage"]:
                # Another message is put there first.
                open_file(pane, MISSING)
                wait_blank(pane, MISSING_ERROR)
                pane.send(key)
                wait_blank(pane, NO_DATA)
        finally:
            shutil.rmtree(folder)
        toggle(pane, "M-c", "ALL  Channels", ["ALL  Channels"])
        pane.send("Escape")
        wait_page(pane, dump, 0)


def save_text(program, kovdump, capture):
    everything = Dump(kovdump, capture)
    calls = Dump(kovdump, capture, "--prtcl", "dtedce,q931")
    check(calls.data != everything.data, "the filter leaves records out")
    folder = tempfile.mkdtemp(prefix="kovj")
    try:
        with Pane("%s %s" % (program, capture)) as pane:
            wait_page(pane, everything, 0)
            save_file(pane, os.path.join(folder, "all.txt"), everything)
            # Close answered No and an aborted Open change nothing: the screen
            # as it was, with the second page and record 2 selected, and the
            # whole text saved afterwards.
            pane.send("Right", "NPage")
            before = pane.wait_for(lambda rows: main_area(rows) == everything.page(20)
                                   and "msg_no/(total)= 2/" in status(rows), "page 2, record 2")
            choose(pane, "M-f", "Close")
            pane.wait_text(CLOSE_TITLE)
            pane.send("Escape")
            pane.wait_for(lambda rows: rows == before, "the screen back after Close, No")
            choose(pane, "M-f", "Open...")
            type_name(pane, OPEN_TITLE, "other.kov")
            pane.send("Escape")
            pane.wait_for(lambda rows: rows == before, "the screen back after an aborted Open")
            save_file(pane, os.path.join(folder, "again.txt"), everything)
            # ALL on: the first choice selects DTE-DCE alone, the second adds Q.931.
            toggle(pane, "M-p", "DTE-DCE", ["DTE-DCE"])
            toggle(pane, "M-p", "Q.931 + Q.921", ["DTE-DCE", "Q.931 + Q.921"],
                   already_open=True)
            pane.send("Escape")
            wait_page(pane, calls, 0)
            save_file(pane, os.path.join(folder, "calls.txt"), calls)
    finally:
        shutil.rmtree(folder)


def close_and_reopen(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    folder = os.path.dirname(capture)
    command = "sh -c %s" % shlex.quote("cd %s && exec %s %s" % (
        shlex.quote(folder), shlex.quote(program), shlex.quote(capture)))
    with Pane(command) as pane:
        wait_page(pane, dump, 0)
        # The Open dialog shows the name loaded last: Enter loads it again.
        pane.send("NPage")
        wait_page(pane, dump, 20)
        choose(pane, "M-f", "Open...")
        pane.wait_for(lambda rows: OPEN_TITLE in "".join(rows)
                      and dialog_field(rows) == capture[-30:], "the name in the field")
        pane.send("Enter")
        wait_page(pane, dump, 0)
        # Only the name's last 30 characters fit the field.
        close_file(pane, capture[-30:])
        wait_start_screen(pane)  # the status block goes with the capture
        pane.send("F1")
        rows = wait_blank(pane, NO_FILE)
        # The cursor keys are ignored without a file; the menu opened after
        # them shows that they have been read.
        pane.send("NPage", "Down", "M-f")
        pane.wait_text("Save to File")
        pane.send("Escape")
        pane.wait_for(lambda r: r == rows, "the screen unchanged by the cursor keys")

        # A short name, relative to the folder the viewer runs in.
        open_file(pane, os.path.basename(capture))
        wait_page(pane, dump, 0)
        close_file(pane, os.path.basename(capture))
        pane.send("F1")
        wait_blank(pane, NO_FILE)


def file_exit(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    with shell("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        choose(pane, "M-f", "Exit")
        rows = pane.wait_text("status=")
        at = next(i for i, r in enumerate(rows) if r.startswith("status="))
        check(rows[at] == "status=0", "exit status 0: the normal way out", rows)
        # The command line may wrap in the 80-column pane.
        typed = "".join(rows[:at]).replace(" ", "")
        check(typed.endswith(";echostatus=$?"), "nothing printed after File/Exit", rows)
        check(not any("\u2502" in r or "msg_no" in r for r in rows),
              "nothing of the viewer's screen left", rows)
        check(pane.cursor_visible(), "the cursor shown again")
        check_shell_usable(pane)


def start_with_capture(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    with Pane("%s %s" % (program, capture)) as pane:
        rows = wait_page(pane, dump, 0)
        check(rows[0] == MENU_BAR, "the menu bar", rows)


def help_text(program, kovdump, capture):
    with shell("%s --help" % program) as pane:
        rows = pane.wait_text("status=")
        at = next(i for i, r in enumerate(rows) if r.startswith("status="))
        check(rows[at] == "status=0", "exit status 0", rows)
        text = "\n".join(rows[:at])
        check("Usage: kovpc [CAPTURE]" in text and "--help" in text, "the usage text", rows)
        check(MENU_BAR not in rows, "no viewer screen", rows)
        check_shell_usable(pane)


def missing_file(program, kovdump, capture):
    with Pane("%s %s" % (program, MISSING)) as pane:
        # The reason stays readable on the status line.
        started = wait_blank(pane, MISSING_ERROR)
        check(frame_whole(started), "the frame drawn", started)
        pane.send("F1")
        wait_blank(pane, NO_FILE)
        # The same as a failed open typed in the dialog.
        open_file(pane, MISSING)
        rows = wait_blank(pane, MISSING_ERROR)
        check(rows == started, "the failed open's screen", rows)
        folder = tempfile.mkdtemp(prefix="kovj")
        try:
            save_refused(pane, os.path.join(folder, "none.txt"), NO_FILE)
        finally:
            shutil.rmtree(folder)


def failed_then_good(program, kovdump, capture):
    dump = Dump(kovdump, capture)
    with Pane(program) as pane:
        pane.wait_for(lambda rows: rows and rows[0] == MENU_BAR, "the start-up screen")
        open_file(pane, MISSING)
        wait_blank(pane, MISSING_ERROR)
        # No capture was loaded: there is no name to close.
        choose(pane, "M-f", "Close")
        rows = pane.wait_text(CLOSE_TITLE)
        check(dialog_field(rows) == "No file is openning.", "no name kept", rows)
        pane.send("Escape")
        wait_blank(pane, "")

        # A slip mended with Backspace, then Enter.
        choose(pane, "M-f", "Open...")
        type_name(pane, OPEN_TITLE, capture + "xy")
        pane.send("BSpace", "BSpace")
        pane.wait_for(lambda rows: dialog_field(rows) == capture[-30:], "the slip erased")
        pane.send("Enter")
        wait_page(pane, dump, 0)

        # A failed open keeps what was loaded: its view, and the reason on
        # the status line.
        open_file(pane, MISSING)
        pane.wait_for(lambda rows: main_area(rows) == dump.page(0)
                      and MISSING_ERROR in status(rows), "the view kept and the error said")
        pane.send("Down")
        pane.wait_for(lambda rows: main_area(rows) == dump.page(1), "the view goes on")
        open_file(pane, capture)
        wait_page(pane, dump, 0)


CASES = [open_and_page, protocol_filter, save_text, close_and_reopen, file_exit,
         start_with_capture, help_text, missing_file, failed_then_good]


def main():
    return tmux_pane.run_case(__doc__, CASES, 3)


if __name__ == "__main__":
    sys.exit(main())
