#!/usr/bin/env python3
"""Files that must not be lost, in a real terminal (tmux at 80 x 25): Save
asks before it replaces a file and never writes over the capture shown, the
dialogs show the name Enter will use, and a file that is no capture leaves
the capture on screen as it was.

    files_test.py PROGRAM KOVDUMP CAPTURE NO_CAPTURE CASE

PROGRAM is the viewer; KOVDUMP gives the analysed text; CAPTURE is the
sample capture; NO_CAPTURE a text file longer than a capture (the README).
CASE is one of the functions named in CASES. Exits 0 on success, 1 on
failure, 77 (skipped) without tmux.
"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
import tmux_pane  # noqa: E402
from tmux_pane import Pane  # noqa: E402
from foundation_test import check  # noqa: E402
from journey_test import (CLOSE_TITLE, OPEN_TITLE, SAVE_TITLE, SAVED, Dump,  # noqa: E402
                          choose, dialog_field, open_file, status, type_name, wait_page)
from views_test import main_area  # noqa: E402

REPLACE_TITLE = "The file exists. Replace it?"
NO_NAME = "No file name: type one, or press Esc"


def in_dialog(rows, title):
    return title in "".join(rows)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def ask_to_save(pane, name):
    """Save to File with NAME typed, Enter: for a file that exists, the
    question comes."""
    choose(pane, "M-f", "Save to File")
    type_name(pane, SAVE_TITLE, name)
    pane.send("Enter")


def page_two(pane, dump):
    """The second page with record 2 selected: a view of its own."""
    pane.send("Right", "NPage")
    return pane.wait_for(lambda rows: main_area(rows) == dump.page(20)
                         and "msg_no/(total)= 2/" in status(rows), "page 2, record 2")


# --- the cases -------------------------------------------------------------------

def save_replace(program, kovdump, capture, no_capture):
    """No goes back to the Save dialog with the name, the file untouched;
    Yes replaces it with the text."""
    dump = Dump(kovdump, capture)
    folder = tempfile.mkdtemp(prefix="kovf")
    old = os.path.join(folder, "old.txt")
    try:
        with open(old, "wb") as f:
            f.write(b"old text\r\n")
        with Pane("%s %s" % (program, capture)) as pane:
            wait_page(pane, dump, 0)
            before = page_two(pane, dump)
            ask_to_save(pane, old)
            rows = pane.wait_for(lambda r: in_dialog(r, REPLACE_TITLE), "the question")
            check(dialog_field(rows) == old[-30:], "the question names the file", rows)
            check(not in_dialog(rows, SAVE_TITLE), "the Save dialog gone", rows)
            pane.type("y")  # letters answer nothing
            pane.send("Escape")
            rows = pane.wait_for(lambda r: in_dialog(r, SAVE_TITLE)
                                 and dialog_field(r) == old[-30:], "back in the Save dialog")
            check(read(old) == b"old text\r\n", "No: the file untouched")
            pane.send("Escape")
            pane.wait_for(lambda r: r[:23] == before[:23], "the view as it was")
            check(read(old) == b"old text\r\n", "Esc: the file untouched")

            ask_to_save(pane, old)
            pane.wait_for(lambda r: in_dialog(r, REPLACE_TITLE), "the question again")
            pane.send("Enter")
            rows = pane.wait_for(lambda r: SAVED.match(r[23]) is not None, "the saved report")
            check(rows[:23] == before[:23], "the view as it was", rows)
            check(read(old) == dump.data, "Yes: the file holds the text")
    finally:
        shutil.rmtree(folder)


def save_refuses_capture(program, kovdump, capture, no_capture):
    """The capture's own file is refused, by its name or by a link to it,
    with a message that names it; nothing is asked or written."""
    dump = Dump(kovdump, capture)
    folder = tempfile.mkdtemp(prefix="kovf")
    try:
        own = os.path.join(folder, "c.kov")
        shutil.copyfile(capture, own)
        link = os.path.join(folder, "l.kov")
        os.symlink(own, link)
        original = read(own)
        with Pane("%s %s" % (program, own)) as pane:
            wait_page(pane, dump, 0)
            before = page_two(pane, dump)
            for name in [own, link]:
                ask_to_save(pane, name)
                said = "%s: the loaded capture, never overwritten" % os.path.basename(name)
                rows = pane.wait_for(lambda r: said in r[23], "the refusal for %s" % name)
                check(rows[23].startswith("File Save Error: "), "said as a failed save", rows)
                check(not in_dialog(rows, REPLACE_TITLE), "nothing asked", rows)
                check(rows[:23] == before[:23], "the view as it was", rows)
                check(read(own) == original and os.path.islink(link), "the capture untouched")
    finally:
        shutil.rmtree(folder)


def names_shown(program, kovdump, capture, no_capture):
    """Open and Save show the name Enter will use: the one used last."""
    dump = Dump(kovdump, capture)
    folder = tempfile.mkdtemp(prefix="kovf")
    try:
        with Pane("%s %s" % (program, capture)) as pane:
            wait_page(pane, dump, 0)
            choose(pane, "M-f", "Open...")
            pane.wait_for(lambda r: in_dialog(r, OPEN_TITLE)
                          and dialog_field(r) == capture[-30:], "the capture's name shown")
            pane.send("Escape")

            # The first Save dialog is empty: Enter says so and stays.
            choose(pane, "M-f", "Save to File")
            pane.wait_for(lambda r: in_dialog(r, SAVE_TITLE) and dialog_field(r) == "",
                          "an empty Save dialog")
            pane.send("Enter")
            pane.wait_for(lambda r: NO_NAME in r[23] and in_dialog(r, SAVE_TITLE),
                          "Enter on an empty field refused")
            text = os.path.join(folder, "t.txt")
            pane.type(text)
            pane.send("Enter")
            pane.wait_for(lambda r: SAVED.match(r[23]) is not None, "saved")
            # The next one shows that name: Enter asks before it replaces it.
            choose(pane, "M-f", "Save to File")
            pane.wait_for(lambda r: in_dialog(r, SAVE_TITLE) and dialog_field(r) == text[-30:],
                          "the name saved to shown")
            pane.send("Enter")
            pane.wait_for(lambda r: in_dialog(r, REPLACE_TITLE), "the question")
            pane.send("Enter")
            pane.wait_for(lambda r: SAVED.match(r[23]) is not None, "saved again")

            # A name that failed is shown to be mended; the capture keeps its own.
            missing = os.path.join(folder, "mising.kov")
            open_file(pane, missing)
            pane.wait_for(lambda r: "File Open Error:" in r[23], "the failed open")
            choose(pane, "M-f", "Open...")
            pane.wait_for(lambda r: in_dialog(r, OPEN_TITLE)
                          and dialog_field(r) == missing[-30:], "the failed name shown")
            pane.send("Escape")
            choose(pane, "M-f", "Close")
            rows = pane.wait_for(lambda r: in_dialog(r, CLOSE_TITLE), "the Close dialog")
            check(dialog_field(rows) == capture[-30:], "the capture's name kept", rows)
            pane.send("Escape")
    finally:
        shutil.rmtree(folder)


def open_no_capture(program, kovdump, capture, no_capture):
    """The README opened over the sample: refused with the reason; the view,
    its selection and its name stay."""
    dump = Dump(kovdump, capture)
    check(os.path.getsize(no_capture) > 8200, "the README is longer than a capture")
    with Pane("%s %s" % (program, capture)) as pane:
        wait_page(pane, dump, 0)
        before = page_two(pane, dump)
        open_file(pane, no_capture)
        rows = pane.wait_for(lambda r: r[23].startswith("File Open Error: ")
                             and r[23].endswith("README.md: Not a capture file: longer than "
                                                "8200 bytes"), "the refusal")
        check(rows[:23] == before[:23], "the view as it was", rows)
        pane.send("Down")
        pane.wait_for(lambda r: main_area(r) == dump.page(21)
                      and "msg_no/(total)= 2/" in status(r), "the view goes on")
        choose(pane, "M-f", "Close")
        rows = pane.wait_for(lambda r: in_dialog(r, CLOSE_TITLE), "the Close dialog")
        check(dialog_field(rows) == capture[-30:], "the capture's name kept", rows)


CASES = [save_replace, save_refuses_capture, names_shown, open_no_capture]


def main():
    return tmux_pane.run_case(__doc__, CASES, 4)


if __name__ == "__main__":
    sys.exit(main())
