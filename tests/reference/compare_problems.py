"""Compares kovdump's problem list with the reference's on random call-heavy
captures, or on given capture files.

    python3 tests/reference/compare_problems.py --kovdump PATH --kovmake PATH --count N --seed S [--keep DIR]
    python3 tests/reference/compare_problems.py --kovdump PATH [--kovmake PATH] CAPTURE...

The captures are those of compare_calls.py (kovref.generate_calls): capture i
of a run is drawn from random.Random("S:i"), so `--first i --count 1` draws
it again; --random-ns numbers the I frames in no order, as the first
generator did. A CAPTURE is a capture file, or a description (*.kovd) that
kovmake turns into one.

A capture that differs is tried again with the other readings of the places
where the description reads two ways (kovref.problem_readings): when one of
them makes it agree, it is counted for that reading, not as a fault. Exit
status 0 only when every capture agrees; with --tolerate-open, also when the
others differ only by such a reading.
"""

import itertools
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import comparison_runs  # noqa: E402
from compare_calls import record_lines, rows_of, split_fields, visible  # noqa: E402
from kovref.problem_readings import OPEN, SETTLED  # noqa: E402
from kovref.problems import CSV_HEADER, csv_text  # noqa: E402

FIELDS = CSV_HEADER.split(",")
AROUND = 4          # records shown before and after the one that differs


def record_of_row(row):
    fields = split_fields(row)
    return int(fields[1]) if len(fields) > 1 and fields[1].isdigit() else None


def report(label, theirs, ours, kovd_text, kept, out):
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
    numbers = [record_of_row(rows[n]) for rows in (a, b) if n < len(rows)]
    numbers = [k for k in numbers if k is not None]
    if kovd_text and numbers:
        lines = record_lines(kovd_text)
        first, last = max(1, min(numbers) - AROUND), max(numbers) + AROUND
        print("  records %d-%d of the description:" % (first, min(last, len(lines))), file=out)
        for k in range(first, min(last, len(lines)) + 1):
            print("    %s%3d %s" % ("*" if k in numbers else " ", k, lines[k - 1]), file=out)
    if kept:
        print("  description kept: " + kept, file=out)


def open_reading_that_agrees(path, image, theirs, ours):
    """The smallest set of other readings with which the reference agrees,
    or None. Only the readings that change the reference's list of this
    capture are tried together."""
    def csv(chosen):
        return csv_text([(path, image)], SETTLED ^ frozenset(chosen))

    relevant = [name for name in sorted(OPEN) if csv([name]) != ours]
    for n in range(1, len(relevant) + 1):
        for chosen in itertools.combinations(relevant, n):
            if csv(chosen) == theirs:
                return chosen
    return None


class ProblemComparison(comparison_runs.Comparison):
    what = "problems"
    open_names = tuple(OPEN)

    def run_kovdump(self, path):
        p = subprocess.run([self.a.kovdump, "--problems", "--csv", path],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return p.returncode, p.stdout, p.stderr

    def reference_csv(self, path, image):
        return csv_text([(path, image)])

    def agreeing_readings(self, path, image, theirs, ours):
        return open_reading_that_agrees(path, image, theirs, ours)

    def report(self, label, theirs, ours, image, kovd_text, kept, out):
        report(label, theirs, ours, kovd_text, kept, out)


if __name__ == "__main__":
    sys.exit(comparison_runs.main(__doc__, ProblemComparison))
