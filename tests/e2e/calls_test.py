#!/usr/bin/env python3
"""The calls and the problems in a real terminal (tmux): the call list, a
call's ladder, a record's decode and the way back; the call filter; the
problem count, the problem list and its record; the sample, which has none.
Checked against kovdump's --calls, --ladder and --problems.

    calls_test.py PROGRAM KOVDUMP KOVMAKE CORPUS CAPTURE CASE

PROGRAM is the viewer, KOVDUMP and KOVMAKE the tools, CORPUS the folder of
the golden corpus's descriptions, CAPTURE the sample capture. CASE is one of
the functions named in CASES. Exits 0 on success, 1 on failure, 77 (skipped)
without tmux.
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
from journey_test import TEXT_STATUS  # noqa: E402

RED = 1
BLOCK = re.compile(r"msg_no/\(total\)= (\d+)/\((\d+)\)")
HEADLINE = re.compile(r"^\d\d:\d\d:\d\d:\d\d ")


class Captures:
    """Captures built from the corpus's descriptions in a folder of their own."""

    def __init__(self, kovmake, corpus):
        self.kovmake, self.corpus = kovmake, corpus
        self.folder = tempfile.mkdtemp(prefix="kovc")

    def make(self, name):
        path = os.path.join(self.folder, name + ".kov")
        subprocess.run([self.kovmake, os.path.join(self.corpus, name + ".kovd"), path],
                       check=True, capture_output=True)
        return path

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.folder, ignore_errors=True)


def kovdump_lines(kovdump, *args):
    out = subprocess.run([kovdump] + list(args), check=True, capture_output=True).stdout
    return out.decode("latin-1").splitlines()


def main_rows(rows):
    """The main window's rows, without the frame and trailing blanks."""
    return [row[1:-1].rstrip() for row in rows[2:-3]]


def status(rows):
    return "\n".join(rows[-2:])


def selected(rows):
    found = BLOCK.search(status(rows))
    return (int(found.group(1)), int(found.group(2))) if found else None


def bar_row(pane):
    """The index of the main window's row in the bar's colours, or None."""
    coloured = coloured_rows(pane.capture(colours=True))
    for i, row in enumerate(coloured[2:-3]):
        if row[1][2] == 7:  # light gray background
            return i
    return None


def wait_main(pane, what, condition):
    return pane.wait_for(lambda rows: condition(main_rows(rows)), what)


def call_journey(program, kovdump, kovmake, corpus, sample, size=(80, 24)):
    """c, Enter, t, Enter on a row, then Backspace back to the text view."""
    with Captures(kovmake, corpus) as captures:
        capture = captures.make("calls_reused")
        calls = kovdump_lines(kovdump, "--calls", capture)
        ladder = kovdump_lines(kovdump, "--ladder", "1", capture)
        ladder = ladder[next(i for i, l in enumerate(ladder) if l.startswith("Time")):]
        with Pane("%s %s" % (program, capture), width=size[0], height=size[1]) as pane:
            pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
            pane.send("c")
            rows = wait_main(pane, "the call list", lambda m: m and m[0] == calls[0])
            listed = main_rows(rows)
            # The rows as kovdump has them, but for the problem mark.
            want = [l for l in calls[1:] if re.match(r"^ +\d+ ", l)]
            check([r[:3] + r[5:] for r in listed[1:3]] == [w[:3] + w[5:] for w in want],
                  "the call list's rows", rows)
            check("*" in listed[2][:5], "call 2 marked for its problems", rows)
            check(calls[2].strip()[:30] in status(rows), "the details of call 1", rows)
            check(bar_row(pane) == 1, "call 1 selected", rows)

            pane.send("Enter")
            rows = wait_main(pane, "the ladder", lambda m: m and m[0] == ladder[0])
            check(main_rows(rows)[:len(ladder)] == ladder, "the ladder as kovdump has it", rows)
            pane.send("t")
            rows = wait_main(pane, "the time since the call began",
                             lambda m: m and "Since" in m[0])
            # ALERTING, a second after the dialling command.
            check(main_rows(rows)[4].split()[:2] == ["00:00:03.00", "1.00"],
                  "the time since the call began", rows)
            pane.send("Down", "Down")
            pane.wait_for(lambda rows: bar_row(pane) == 3, "the third row selected")
            pane.send("Enter")
            rows = pane.wait_for(lambda rows: TEXT_STATUS in status(rows)
                                 and HEADLINE.match(main_rows(rows)[0] or ""),
                                 "the record's decode")
            check(main_rows(rows)[0].startswith("00:00:02:20"),
                  "the CALL PROCEEDING's headline at the top", rows)
            # After SABME, UA, the dialling command and the SETUP.
            check(selected(rows)[0] == 5, "its record selected", rows)

            pane.send("BSpace")
            pane.wait_for(lambda rows: "Since" in main_rows(rows)[0] and bar_row(pane) == 3,
                          "back in the ladder, the row still selected")
            pane.send("BSpace")
            pane.wait_for(lambda rows: main_rows(rows)[0] == calls[0] and bar_row(pane) == 1,
                          "back in the call list, the call still selected")
            pane.send("BSpace")
            pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "back in the text view")


def call_journey_100x40(program, kovdump, kovmake, corpus, sample):
    call_journey(program, kovdump, kovmake, corpus, sample, size=(100, 40))


def call_filter(program, kovdump, kovmake, corpus, sample):
    """f on a record of call 2: its records only, said on the status line in
    the text and the hex view; f again: every record, the same selected."""
    with Captures(kovmake, corpus) as captures:
        capture = captures.make("calls_reused")
        with Pane("%s %s" % (program, capture), width=100, height=40) as pane:
            rows = pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
            total = selected(rows)[1]
            pane.send("g")
            pane.type("00:00:20\r")
            rows = pane.wait_for(lambda rows: selected(rows) and selected(rows)[0] > 1,
                                 "a record of call 2")
            record = selected(rows)[0]
            pane.send("f")
            rows = pane.wait_for(lambda rows: "Call 2 only" in status(rows), "the call filter")
            narrowed = selected(rows)
            check(narrowed[1] < total, "fewer records", rows)
            check(main_rows(rows)[0].startswith("00:00:20:00"), "its record at the top", rows)
            pane.send("F1")
            pane.wait_for(lambda rows: "Call 2 only" in status(rows)
                          and "TEXT Mode" in status(rows), "the hex view says so too")
            pane.send("F1")
            pane.send("f")
            rows = pane.wait_for(lambda rows: "Call 2 only" not in status(rows)
                                 and TEXT_STATUS in status(rows), "every record again")
            check(selected(rows) == (record, total), "the same record selected", rows)


def problems(program, kovdump, kovmake, corpus, sample):
    """The count on the status rows, p, Enter to the record, back."""
    with Captures(kovmake, corpus) as captures:
        capture = captures.make("problem_q931_status")
        listed = kovdump_lines(kovdump, "--problems", capture)
        with Pane("%s %s" % (program, capture), width=80, height=24) as pane:
            rows = pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
            check(rows[-2].rstrip().endswith("1 problem"), "the problem count", rows)
            pane.send("p")
            rows = wait_main(pane, "the problem list", lambda m: m and m[0] == listed[0])
            # kovdump's row: the capture's name and ": " before it.
            row = main_rows(rows)[1]
            check(listed[1].endswith(row.rstrip()), "the problem's row", rows)
            pane.send("Enter")
            rows = pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "its record")
            number = int(row.split()[1])
            check(selected(rows)[0] == number, "the record selected", rows)
            check(HEADLINE.match(main_rows(rows)[0]), "its headline at the top", rows)
            coloured = coloured_rows(pane.capture(colours=True))
            check(coloured[2][1][2] == RED, "the headline marked on red", rows)
            check(coloured[3][1][2] != RED, "only the headline", rows)
            pane.send("BSpace")
            wait_main(pane, "back in the problem list", lambda m: m and m[0] == listed[0])
            pane.send("q")
            pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "back in the text view")


def sample_has_none(program, kovdump, kovmake, corpus, sample):
    """The sample: no count on the status rows, an empty problem list."""
    with Pane("%s %s" % (program, sample), width=80, height=25) as pane:
        rows = pane.wait_for(lambda rows: TEXT_STATUS in status(rows), "the text view")
        check("problem" not in status(rows), "no problem count", rows)
        pane.send("p")
        rows = wait_main(pane, "the empty problem list",
                         lambda m: len(m) > 1 and m[1].startswith("No problems"))
        pane.send("q")
        pane.send("c")
        rows = wait_main(pane, "the call list", lambda m: len(m) > 1 and m[1].startswith("  1"))


CASES = [call_journey, call_journey_100x40, call_filter, problems, sample_has_none]

if __name__ == "__main__":
    sys.exit(tmux_pane.run_case(__doc__, CASES, 5))
