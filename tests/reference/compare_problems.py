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

import argparse
import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from compare_calls import make_capture, record_lines, rows_of, split_fields, visible  # noqa: E402
from kovref.calls import runs_past_tail  # noqa: E402
from kovref.generate_calls import description  # noqa: E402
from kovref.problem_readings import OPEN, SETTLED  # noqa: E402
from kovref.problems import CSV_HEADER, csv_text  # noqa: E402

FIELDS = CSV_HEADER.split(",")
AROUND = 4          # records shown before and after the one that differs


def run_kovdump(kovdump, path):
    p = subprocess.run([kovdump, "--problems", "--csv", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stdout, p.stderr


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


class Comparison:
    def __init__(self, a):
        self.a = a
        self.agreed = 0
        self.by_reading = {}     # tuple of reading names -> labels
        self.differing = []

    def keep(self, kovd_text, path, keep_as):
        if not self.a.keep:
            return None
        os.makedirs(self.a.keep, exist_ok=True)
        if kovd_text is not None:
            kept = os.path.join(self.a.keep, keep_as + ".kovd")
            with open(kept, "w") as f:
                f.write(kovd_text)
        else:
            kept = os.path.join(self.a.keep, keep_as + ".kov")
            shutil.copyfile(path, kept)
        return kept

    def settle(self, label, path, kovd_text, result, keep_as):
        rc, theirs, err = result
        with open(path, "rb") as f:
            image = f.read()
        try:
            ours = csv_text([(path, image)])
        except Exception as e:      # a fault of the reference is kept like a difference
            ours = ("reference failed: %s: %s\n" % (type(e).__name__, e)).encode()
        # A record running past the tail damages the chain: the problems are
        # still listed, and the exit status says so.
        expected_rc = 1 if runs_past_tail(image) else 0
        if rc == expected_rc and theirs == ours:
            self.agreed += 1
            return
        readings = open_reading_that_agrees(path, image, theirs, ours) if rc == expected_rc else None
        kept = self.keep(kovd_text, path, keep_as)
        if readings is not None:
            self.by_reading.setdefault(readings, []).append(label)
            if self.a.show_open and len(self.by_reading[readings]) <= self.a.show:
                print("=== %s differs only by the other reading of: %s" % (label, ", ".join(readings)))
                report(label, theirs, ours, kovd_text, kept, sys.stdout)
            return
        if len(self.differing) < self.a.show:
            if rc != expected_rc:
                print("--- %s: kovdump exit status %d, expected %d: %s"
                      % (label, rc, expected_rc, err.decode(errors="replace").strip()))
            if theirs != ours:
                report(label, theirs, ours, kovd_text, kept, sys.stdout)
        self.differing.append(label)

    def summary(self, total):
        print("problems: %d of %d captures agree" % (self.agreed, total))
        for name in sorted(OPEN):
            count = sum(len(labels) for readings, labels in self.by_reading.items() if name in readings)
            if count:
                print("  the other reading of %s explains %d of them" % (name, count))
        for readings, labels in sorted(self.by_reading.items()):
            print("  %d differ only by the other reading of %s: %s" % (
                len(labels), " + ".join(readings), "; ".join(labels[:10]) + (" ..." if len(labels) > 10 else "")))
        if self.differing:
            print("  %d differ otherwise: %s" % (len(self.differing), "; ".join(self.differing[:20])
                                                 + (" ..." if len(self.differing) > 20 else "")))


def random_run(a, cmp):
    with tempfile.TemporaryDirectory(prefix="kovref-problems-") as tmp, \
            ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        pending = []
        for i in range(a.first, a.first + a.count):
            text = description(random.Random("%s:%d" % (a.seed, i)), in_order=not a.random_ns)
            kovd = os.path.join(tmp, "%d.kovd" % i)
            with open(kovd, "w") as f:
                f.write(text)
            kov = os.path.join(tmp, "%d.kov" % i)
            make_capture(a.kovmake, kovd, kov)
            pending.append((i, kov, kovd, text, pool.submit(run_kovdump, a.kovdump, kov)))
            while len(pending) > 4 * max(1, a.jobs):
                settle_one(cmp, a, *pending.pop(0))
        for item in pending:
            settle_one(cmp, a, *item)
    return a.count


def settle_one(cmp, a, i, kov, kovd, text, future):
    cmp.settle("capture %d (seed %s)" % (i, a.seed), kov, text, future.result(),
               "problems-%s%s-%d" % ("random-ns-" if a.random_ns else "", a.seed, i))
    os.unlink(kov)
    os.unlink(kovd)


def file_run(a, cmp):
    with tempfile.TemporaryDirectory(prefix="kovref-problems-") as tmp:
        for n, name in enumerate(a.captures):
            text = None
            path = name
            if name.endswith(".kovd"):
                if not a.kovmake:
                    raise SystemExit("compare_problems: %s needs --kovmake" % name)
                with open(name) as f:
                    text = f.read()
                path = os.path.join(tmp, os.path.basename(name)[:-1])
                make_capture(a.kovmake, name, path)
            stem = os.path.splitext(os.path.basename(name))[0]
            cmp.settle(name, path, text, run_kovdump(a.kovdump, path), "%d-%s" % (n, stem))
    return len(a.captures)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--kovdump", required=True)
    p.add_argument("--kovmake", help="builds the random captures and the given descriptions")
    p.add_argument("--count", type=int, default=100)
    p.add_argument("--seed", default="1")
    p.add_argument("--first", type=int, default=0, help="number of the first capture")
    p.add_argument("--keep", help="directory for the descriptions (or captures) that differ")
    p.add_argument("--show", type=int, default=3, help="differing captures shown")
    p.add_argument("--jobs", type=int, default=2)
    p.add_argument("--random-ns", action="store_true",
                   help="number the I frames as the calls are made, in no order per link (the first generator)")
    p.add_argument("--tolerate-open", action="store_true",
                   help="exit status 0 when the captures differ only by an open reading")
    p.add_argument("--show-open", action="store_true",
                   help="show the differences that an open reading explains too")
    p.add_argument("captures", nargs="*", help="compare these files instead of random captures")
    a = p.parse_args(argv)

    cmp = Comparison(a)
    if a.captures:
        total = file_run(a, cmp)
    else:
        if not a.kovmake:
            p.error("random captures need --kovmake")
        total = random_run(a, cmp)
    cmp.summary(total)
    if cmp.differing:
        return 1
    return 0 if cmp.agreed == total or a.tolerate_open else 1


if __name__ == "__main__":
    sys.exit(main())
