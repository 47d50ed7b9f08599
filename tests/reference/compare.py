"""Compares kovdump with the reference decoder on random captures.

    python3 tests/reference/compare.py --kovdump PATH --mix MIX --count N --seed S [--keep DIR]

Capture i of a run is drawn from random.Random("S:i"), so `--first i --count 1`
draws it again. Exit status 0 only when every capture agrees.
"""

import argparse
import difflib
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import random  # noqa: E402

from kovref import base  # noqa: E402
from kovref.analysis import analyse  # noqa: E402
from kovref.capture import Filter  # noqa: E402
from kovref.elements import load_element_modules  # noqa: E402
from kovref.generate import MIXES, capture  # noqa: E402


def visible(line):
    return line.decode("latin-1").replace("\r", "\\r")


def split_lines(text):
    """Lines with their LF (a lone CR stays inside its line)."""
    return text.splitlines(keepends=True) if b"\n" in text else ([text] if text else [])


def first_difference(a, b):
    n = 0
    for x, y in zip(a, b):
        if x != y:
            break
        n += 1
    return n


def record_of_line(result, line_no):
    """The record whose text holds reference line `line_no`."""
    seen = 0
    for rec, text, _ in result:
        seen += len(split_lines(text))
        if line_no < seen:
            return rec
    return result[-1][0] if result else None


def run_kovdump(kovdump, path, prtcl, ch, early_ends):
    cmd = [kovdump, path, "--prtcl", prtcl, "--ch", ch]
    if early_ends:
        cmd.append("--early-ends")
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    count = None
    if early_ends:
        found = re.search(rb"early ends: (\d+)", p.stderr)
        count = int(found.group(1)) if found else None
    return p.returncode, p.stdout, count


def report(i, seed, data_path, theirs, result, out):
    ours = b"".join(text for _, text, _ in result)
    a, b = split_lines(theirs), split_lines(ours)
    line_no = first_difference(a, b)
    print("--- capture %d (seed %s) differs at line %d" % (i, seed, line_no + 1), file=out)
    diff = difflib.unified_diff([visible(x) for x in a], [visible(x) for x in b],
                                "kovdump", "reference", n=2, lineterm="")
    shown = 0
    for d in diff:
        print("  " + d.rstrip("\n"), file=out)
        shown += 1
        if shown >= 30:
            print("  ...", file=out)
            break
    rec = record_of_line(result, line_no)
    if rec is not None:
        print("  " + rec.describe().replace("\n", "\n  "), file=out)
    if data_path:
        print("  capture kept: " + data_path, file=out)


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--kovdump", required=True)
    p.add_argument("--mix", choices=MIXES, default="all")
    p.add_argument("--count", type=int, default=100)
    p.add_argument("--seed", default="1")
    p.add_argument("--first", type=int, default=0, help="number of the first capture")
    p.add_argument("--keep", help="directory for the captures that differ")
    p.add_argument("--malformed", type=float, default=0.1,
                   help="fraction of damaged records (0 for well-formed captures)")
    p.add_argument("--prtcl", default="all")
    p.add_argument("--ch", default="all")
    p.add_argument("--no-element-decoders", action="store_true",
                   help="the reference shows every named element by its identifier and length lines")
    p.add_argument("--early-ends", action="store_true",
                   help="compare kovdump's count of early ends too")
    p.add_argument("--show", type=int, default=3, help="differing captures shown")
    p.add_argument("--jobs", type=int, default=2)
    a = p.parse_args(argv)

    load_element_modules()
    if a.no_element_decoders:
        base.ELEMENT_DECODERS.clear()
    flt = Filter(a.prtcl, a.ch)
    if a.keep:
        os.makedirs(a.keep, exist_ok=True)

    agreed = 0
    differing = []
    with tempfile.TemporaryDirectory(prefix="kovref-") as tmp, \
            ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        pending = []

        def settle(item):
            nonlocal agreed
            i, path, data, future = item
            rc, theirs, their_early = future.result()
            result = analyse(data, flt)
            ours = b"".join(text for _, text, _ in result)
            early = sum(e for _, _, e in result)
            same = rc == 0 and theirs == ours and (not a.early_ends or their_early == early)
            if same:
                agreed += 1
                os.unlink(path)
                return
            kept = None
            if a.keep:
                kept = os.path.join(a.keep, "%s-%s-%d.kov" % (a.mix, a.seed, i))
                with open(kept, "wb") as f:
                    f.write(data)
            if len(differing) < a.show:
                if rc != 0:
                    print("--- capture %d: kovdump exit status %d" % (i, rc))
                elif theirs == ours:
                    print("--- capture %d: same text; kovdump exit %d, early ends %s, reference %d"
                          % (i, rc, their_early, early))
                else:
                    report(i, a.seed, kept, theirs, result, sys.stdout)
            differing.append(i)
            os.unlink(path)

        for i in range(a.first, a.first + a.count):
            data = capture(random.Random("%s:%d" % (a.seed, i)), a.mix, a.malformed)
            path = os.path.join(tmp, "%d.kov" % i)
            with open(path, "wb") as f:
                f.write(data)
            future = pool.submit(run_kovdump, a.kovdump, path, a.prtcl, a.ch, a.early_ends)
            pending.append((i, path, data, future))
            while len(pending) > 4 * max(1, a.jobs):
                settle(pending.pop(0))
        for item in pending:
            settle(item)

    print("%s: %d of %d captures agree" % (a.mix, agreed, a.count))
    if differing:
        more = differing[:20]
        print("differing: " + " ".join(map(str, more)) + (" ..." if len(differing) > 20 else ""))
    return 0 if agreed == a.count else 1


if __name__ == "__main__":
    sys.exit(main())
