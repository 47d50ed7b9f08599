#!/usr/bin/env python3
"""Every manual page renders without a warning: mandoc's lint (style
messages included) and groff with all warnings, each where installed.

    lint_pages.py PAGE...

Exits 0 when both tools (or the one installed) are silent, 1 otherwise, 77
(skipped) when neither is installed.
"""

import shutil
import subprocess
import sys

LINTERS = {
    "mandoc": ["mandoc", "-T", "lint", "-W", "style"],
    "groff": ["groff", "-ww", "-man", "-z"],
}


def main():
    linters = {name: command for name, command in LINTERS.items() if shutil.which(name)}
    if not linters:
        print("neither mandoc nor groff is installed: skipped")
        return 77
    failures = 0
    for page in sys.argv[1:]:
        for name, command in linters.items():
            run = subprocess.run(command + [page], capture_output=True, text=True, check=False)
            said = (run.stdout + run.stderr).strip()
            if run.returncode != 0 or said:
                print(f"{name} on {page} (exit status {run.returncode}):\n{said}")
                failures += 1
    print(f"{len(sys.argv) - 1} pages, {', '.join(linters)}: {failures} complaints")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
