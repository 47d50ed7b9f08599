"""What compare_calls.py and compare_problems.py share: a comparison of a
kovdump CSV with the reference's capture by capture, the run over random
call-heavy captures or given files, and the command line.

A comparison names what it compares (`what`: "calls", "problems") and says
how kovdump and the reference list it (`run_kovdump`, `reference_csv`),
which other readings of the open places make the two agree
(`agreeing_readings`) and how a difference is shown (`report`).
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kovref.calls import runs_past_tail  # noqa: E402
from kovref.generate_calls import description  # noqa: E402


def make_capture(kovmake, kovd_path, kov_path):
    p = subprocess.run([kovmake, kovd_path, kov_path], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    if p.returncode != 0:
        raise RuntimeError("kovmake %s: %s" % (kovd_path, p.stderr.decode(errors="replace").strip()))


class Comparison:
    what = ""          # "calls", "problems"
    open_names = ()    # the names of the places still open, for the summary

    def __init__(self, a):
        self.a = a
        self.agreed = 0
        self.by_reading = {}     # tuple of reading names -> labels
        self.differing = []

    # What each comparison says.
    def run_kovdump(self, path):
        raise NotImplementedError

    def reference_csv(self, path, image):
        raise NotImplementedError

    def agreeing_readings(self, path, image, theirs, ours):
        raise NotImplementedError

    def report(self, label, theirs, ours, image, kovd_text, kept, out):
        raise NotImplementedError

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
            ours = self.reference_csv(path, image)
        except Exception as e:      # a fault of the reference is kept like a difference
            ours = ("reference failed: %s: %s\n" % (type(e).__name__, e)).encode()
        # A record running past the tail damages the chain: the lists are
        # still written, and the exit status says so.
        expected_rc = 1 if runs_past_tail(image) else 0
        if rc == expected_rc and theirs == ours:
            self.agreed += 1
            return
        readings = self.agreeing_readings(path, image, theirs, ours) if rc == expected_rc else None
        kept = self.keep(kovd_text, path, keep_as)
        if readings is not None:
            self.by_reading.setdefault(readings, []).append(label)
            if self.a.show_open and len(self.by_reading[readings]) <= self.a.show:
                print("=== %s differs only by the other reading of: %s" % (label, ", ".join(readings)))
                self.report(label, theirs, ours, image, kovd_text, kept, sys.stdout)
            return
        if len(self.differing) < self.a.show:
            if rc != expected_rc:
                print("--- %s: kovdump exit status %d, expected %d: %s"
                      % (label, rc, expected_rc, err.decode(errors="replace").strip()))
            if theirs != ours:
                self.report(label, theirs, ours, image, kovd_text, kept, sys.stdout)
        self.differing.append(label)

    def summary(self, total):
        print("%s: %d of %d captures agree" % (self.what, self.agreed, total))
        for name in sorted(self.open_names):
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
    with tempfile.TemporaryDirectory(prefix="kovref-%s-" % cmp.what) as tmp, \
            ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        pending = []
        for i in range(a.first, a.first + a.count):
            text = description(random.Random("%s:%d" % (a.seed, i)), in_order=not a.random_ns)
            kovd = os.path.join(tmp, "%d.kovd" % i)
            with open(kovd, "w") as f:
                f.write(text)
            kov = os.path.join(tmp, "%d.kov" % i)
            make_capture(a.kovmake, kovd, kov)
            pending.append((i, kov, kovd, text, pool.submit(cmp.run_kovdump, kov)))
            while len(pending) > 4 * max(1, a.jobs):
                settle_one(cmp, a, *pending.pop(0))
        for item in pending:
            settle_one(cmp, a, *item)
    return a.count


def settle_one(cmp, a, i, kov, kovd, text, future):
    cmp.settle("capture %d (seed %s)" % (i, a.seed), kov, text, future.result(),
               "%s-%s%s-%d" % (cmp.what, "random-ns-" if a.random_ns else "", a.seed, i))
    os.unlink(kov)
    os.unlink(kovd)


def file_run(a, cmp):
    with tempfile.TemporaryDirectory(prefix="kovref-%s-" % cmp.what) as tmp:
        for n, name in enumerate(a.captures):
            text = None
            path = name
            if name.endswith(".kovd"):
                if not a.kovmake:
                    raise SystemExit("compare_%s: %s needs --kovmake" % (cmp.what, name))
                with open(name) as f:
                    text = f.read()
                path = os.path.join(tmp, os.path.basename(name)[:-1])
                make_capture(a.kovmake, name, path)
            stem = os.path.splitext(os.path.basename(name))[0]
            cmp.settle(name, path, text, cmp.run_kovdump(path), "%d-%s" % (n, stem))
    return len(a.captures)


def main(doc, comparison_class, argv=None):
    """Parses the command line, runs the comparison, gives the exit status."""
    p = argparse.ArgumentParser(description=doc.split("\n\n")[0])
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

    cmp = comparison_class(a)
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
