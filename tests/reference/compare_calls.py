"""Compares kovdump's call list with the reference's on random call-heavy
captures, or on given capture files.

    python3 tests/reference/compare_calls.py --kovdump PATH --kovmake PATH --count N --seed S [--keep DIR]
    python3 tests/reference/compare_calls.py --kovdump PATH [--kovmake PATH] CAPTURE...

Capture i of a run is drawn from random.Random("S:i"), so `--first i --count 1`
draws it again. The frames of each link are numbered in order, with link
events now and then; --random-ns numbers them as the first generator did, in
no order (about half of the I frames are then sent again). A CAPTURE is a capture file, or a description (*.kovd) that
kovmake turns into one.

A capture that differs is tried again with the other readings of the places
where the description reads two ways (kovref.readings): when one of them
makes it agree, it is counted for that reading, not as a fault. Exit status
0 only when every capture agrees; with --tolerate-open, also when the others
differ only by such a reading.
"""

import itertools
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import comparison_runs  # noqa: E402
from kovref.calls import CSV_HEADER, calls_of, csv_text  # noqa: E402
from kovref.readings import OPEN  # noqa: E402

FIELDS = CSV_HEADER.split(",")
SHOWN_RECORDS = 40


def visible(data):
    return data.decode("latin-1").replace("\r", "\\r")


def split_fields(line):
    """The fields of a CSV line (quoted fields unquoted)."""
    fields, cur, quoted, i = [], bytearray(), False, 0
    while i < len(line):
        c = line[i:i + 1]
        if quoted:
            if c == b'"' and line[i + 1:i + 2] == b'"':
                cur += b'"'
                i += 1
            elif c == b'"':
                quoted = False
            else:
                cur += c
        elif c == b'"':
            quoted = True
        elif c == b",":
            fields.append(bytes(cur))
            cur = bytearray()
        else:
            cur += c
        i += 1
    fields.append(bytes(cur))
    return fields


def rows_of(text):
    """The CSV rows: a line break inside quotes stays in its row."""
    rows, cur, quoted = [], bytearray(), False
    for b in text:
        if b == 0x22:
            quoted = not quoted
        if b == 0x0A and not quoted:
            rows.append(bytes(cur))
            cur = bytearray()
        else:
            cur.append(b)
    if cur:
        rows.append(bytes(cur))
    return rows


def call_records(image, call_number):
    """The numbers of the records the reference puts in the call: from its
    AT command or first message to its last message."""
    calls, _ = calls_of(image)
    if not 1 <= call_number <= len(calls):
        return None
    call = calls[call_number - 1]
    numbers = [m.record.number for m in call.messages]
    if call.at_command is not None:
        numbers.append(call.at_command.record)
    if call.at_result is not None:
        numbers.append(call.at_result.record)
    return min(numbers), max(numbers)


def record_lines(kovd_text):
    return [line for line in kovd_text.splitlines() if line.startswith("record ")]


def report(label, theirs, ours, image, kovd_text, kept, out):
    a, b = rows_of(theirs), rows_of(ours)
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    print("--- %s differs at row %d" % (label, n + 1), file=out)
    print("  kovdump:   " + (visible(a[n]) if n < len(a) else "(no row)"), file=out)
    print("  reference: " + (visible(b[n]) if n < len(b) else "(no row)"), file=out)
    if n < len(a) and n < len(b):
        fa, fb = split_fields(a[n]), split_fields(b[n])
        for k, name in enumerate(FIELDS):
            x = fa[k] if k < len(fa) else b"(none)"
            y = fb[k] if k < len(fb) else b"(none)"
            if x != y:
                print("  %s: kovdump %r, reference %r" % (name, visible(x), visible(y)), file=out)
    if len(a) != len(b):
        print("  rows: kovdump %d, reference %d" % (len(a), len(b)), file=out)
    fields = split_fields(b[n] if n < len(b) else a[n]) if max(len(a), len(b)) > n else []
    span = None
    if len(fields) > 1 and fields[1].isdigit():
        span = call_records(image, int(fields[1]))
    if kovd_text and span:
        lines = record_lines(kovd_text)
        first, last = span
        print("  the call's records %d-%d in the description:" % (first, last), file=out)
        for k in range(first, min(last + 1, first + SHOWN_RECORDS)):
            if k < len(lines):
                print("    %3d %s" % (k, lines[k]), file=out)
        if last + 1 > first + SHOWN_RECORDS:
            print("    ...", file=out)
    if kept:
        print("  description kept: " + kept, file=out)


def open_reading_that_agrees(path, image, theirs):
    """The smallest set of other readings with which the reference agrees,
    or None."""
    names = sorted(OPEN)
    for n in range(1, len(names) + 1):
        for chosen in itertools.combinations(names, n):
            if csv_text([(path, image)], frozenset(chosen)) == theirs:
                return chosen
    return None


class CallComparison(comparison_runs.Comparison):
    what = "calls"
    open_names = tuple(OPEN)

    def run_kovdump(self, path):
        p = subprocess.run([self.a.kovdump, "--calls", "--csv", path],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return p.returncode, p.stdout, p.stderr

    def reference_csv(self, path, image):
        return csv_text([(path, image)])

    def agreeing_readings(self, path, image, theirs, ours):
        return open_reading_that_agrees(path, image, theirs)

    def report(self, label, theirs, ours, image, kovd_text, kept, out):
        report(label, theirs, ours, image, kovd_text, kept, out)


if __name__ == "__main__":
    sys.exit(comparison_runs.main(__doc__, CallComparison))
