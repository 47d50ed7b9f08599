#!/usr/bin/env python3
"""One case of the golden corpus: builds the capture of a description with
kovmake, runs kovdump on it and compares its output byte for byte with the
expected text; shows a diff when they differ.

    run_case.py KOVMAKE KOVDUMP DESCRIPTION EXPECTED [--update]

Lines of the description that start with "#!" set how the case is run:
    #! kovdump --prtcl q931 --ch d    options for kovdump
    #! early-ends 3                   early ends the case has (default 0)
    #! status 1                       kovdump's exit status (default 0)
Several "#! kovdump" lines run kovdump once each on the same capture; the
expected text is their outputs one after the other, each under a line that
names its options. A file NAME.runs beside the expected NAME.txt holds more
such lines for a description that has none of its own (the bundled sample).
With --update the expected text is written instead of compared.
"""

import difflib
import os
import re
import subprocess
import sys
import tempfile


def directives(*paths):
    runs, early_ends, status = [], 0, 0
    for path in paths:
        if not os.path.exists(path):
            continue
        with open(path, encoding="latin-1") as f:
            lines = f.readlines()
        for line in lines:
            if not line.startswith("#!"):
                continue
            words = line[2:].split()
            if words[:1] == ["kovdump"]:
                runs.append(words[1:])
            elif words[:1] == ["early-ends"] and len(words) == 2:
                early_ends = int(words[1])
            elif words[:1] == ["status"] and len(words) == 2:
                status = int(words[1])
            else:
                sys.exit(f"{path}: unknown directive: {line.strip()}")
    return runs or [[]], early_ends, status


def readable(text):
    """Lines for the diff: CR LF ends a line; any other CR or control byte
    is shown as an escape so it cannot hide."""
    lines = text.decode("latin-1").split("\r\n")
    def show(line):
        return re.sub(r"[\x00-\x1f\x7f]", lambda m: f"\\x{ord(m.group()):02X}", line)
    return [show(line) + "\n" for line in lines]


def main():
    args = sys.argv[1:]
    update = "--update" in args
    args = [a for a in args if a != "--update"]
    if len(args) != 4:
        sys.exit(__doc__)
    kovmake, kovdump, description, expected_path = args
    runs, expected_early, expected_status = directives(
        description, os.path.splitext(expected_path)[0] + ".runs")

    with tempfile.TemporaryDirectory() as tmp:
        # The capture by a name of its own, for the outputs that show it.
        capture = "case.kov"
        made = subprocess.run([os.path.abspath(kovmake), os.path.abspath(description), capture],
                              capture_output=True,
                              cwd=tmp)
        if made.returncode != 0:
            sys.exit(f"kovmake failed: {made.stderr.decode(errors='replace')}")
        stdout, stderr = b"", ""
        for options in runs:
            run = subprocess.run([os.path.abspath(kovdump), *options, "--early-ends", capture],
                                 capture_output=True, cwd=tmp)
            said = run.stderr.decode(errors="replace")
            if run.returncode != expected_status:
                sys.exit(f"kovdump {' '.join(options)}: exit status {run.returncode}, "
                         f"expected {expected_status}: {said}")
            if len(runs) > 1:
                stdout += ("=== kovdump " + " ".join(options) + "\n").encode()
            stdout += run.stdout
            stderr = stderr or said
    options = runs[0] if len(runs) == 1 else ["..."]

    if update:
        with open(expected_path, "wb") as f:
            f.write(stdout)
        return 0

    failed = False
    with open(expected_path, "rb") as f:
        expected = f.read()
    if stdout != expected:
        failed = True
        sys.stdout.writelines(difflib.unified_diff(
            readable(expected), readable(stdout),
            os.path.basename(expected_path), "kovdump " + " ".join(options)))
    found = re.search(r"early ends: (\d+)", stderr)
    early = int(found.group(1)) if found else -1
    if early != expected_early:
        failed = True
        print(f"early ends: {early}, expected {expected_early}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
