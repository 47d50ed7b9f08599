#!/usr/bin/env python3
"""`cmake --install` into a fresh prefix: exactly the files of the layout,
the pages as their sources compressed, and the installed kovdump giving the
built kovdump's text of the installed sample, from a file and from a pipe.

    install_tree_test.py CMAKE BUILD_DIR SOURCE_DIR

Exits 0 on success, 1 on failure.
"""

import gzip
import os
import subprocess
import sys
import tempfile

LAYOUT = {
    "bin/kovpc", "bin/kovdump", "bin/kovmake",
    "share/man/man1/kovpc.1.gz", "share/man/man1/kovdump.1.gz", "share/man/man1/kovmake.1.gz",
    "share/man/man5/kovd.5.gz",
    "share/kovpc/call.kov", "share/kovpc/call.kovd",
    "share/bash-completion/completions/kovdump", "share/bash-completion/completions/kovmake",
}


def files_under(root):
    return {os.path.relpath(os.path.join(folder, name), root)
            for folder, _, names in os.walk(root) for name in names}


def main():
    cmake, build, source = sys.argv[1:4]
    failures = []
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        installed = files_under(prefix)
        for name in sorted(LAYOUT - installed):
            failures.append(f"not installed: {name}")
        for name in sorted(installed - LAYOUT):
            failures.append(f"installed, but not in the layout: {name}")
        for name in sorted(n for n in LAYOUT & installed if n.startswith("bin/")):
            if not os.access(os.path.join(prefix, name), os.X_OK):
                failures.append(f"not executable: {name}")
        for name in sorted(n for n in LAYOUT & installed if n.endswith(".gz")):
            with gzip.open(os.path.join(prefix, name)) as page, \
                    open(os.path.join(source, "docs/man", os.path.basename(name)[:-3]), "rb") as f:
                if page.read() != f.read():
                    failures.append(f"{name} is not its source compressed")

        sample = os.path.join(prefix, "share/kovpc/call.kov")
        built = subprocess.run([os.path.join(build, "tools/kovdump"),
                                os.path.join(build, "samples/call.kov")],
                               capture_output=True, check=True).stdout
        kovdump = os.path.join(prefix, "bin/kovdump")
        from_file = subprocess.run([kovdump, sample], capture_output=True, check=False)
        with open(sample, "rb") as stdin:
            from_pipe = subprocess.run([kovdump, "-"], stdin=stdin, capture_output=True,
                                       check=False)
        for how, run in [("the installed sample", from_file), ("it on standard input", from_pipe)]:
            if run.returncode != 0 or run.stdout != built or run.stderr:
                failures.append(f"the installed kovdump on {how}: exit status {run.returncode}, "
                                f"{len(run.stdout)} bytes (the build's: {len(built)}), "
                                f"{run.stderr.decode(errors='replace')}")
    for failure in failures:
        print(failure)
    print(f"{len(LAYOUT)} files in the layout, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
