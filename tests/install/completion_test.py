#!/usr/bin/env python3
"""The bash completion of kovdump and kovmake, run in bash with
bash-completion loaded, in a folder of a few files.

    completion_test.py COMPLETION_DIR PAGES_DIR TOOL

TOOL is kovdump or kovmake. Completing a lone "-" must give exactly the
options the tool's manual page lists. Exits 0 on success, 1 on failure, 77
(skipped) without bash-completion.
"""

import os
import subprocess
import sys
import tempfile

import pages

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"
FILES = ["call.kov", "notes.kovd", "-odd.kov", "sub/"]

# (command line up to the cursor, the completions expected); "OPTIONS" is
# every option of the manual page. A folder is offered by its name (bash
# adds the slash).
CASES = {
    "kovdump": [
        ("kovdump -", "OPTIONS"),
        ("kovdump --p", ["--pcapng", "--problems", "--prtcl"]),
        ("kovdump --prtcl ", ["all", "dtedce", "none", "q931", "v120", "x75"]),
        ("kovdump --prtcl dtedce,", ["dtedce,dtedce", "dtedce,q931", "dtedce,v120", "dtedce,x75"]),
        ("kovdump --prtcl=dtedce,x", ["dtedce,x75"]),
        ("kovdump --ch b", ["b1", "b2"]),
        ("kovdump --ch=", ["all", "b1", "b2", "d", "none"]),
        ("kovdump --lf ", ["-", "-odd.kov", "call.kov", "notes.kovd", "sub"]),
        ("kovdump --pcapng ", ["-", "-odd.kov", "call.kov", "notes.kovd", "sub"]),
        ("kovdump --pcapng c", ["call.kov"]),
        ("kovdump c", ["call.kov"]),
        # After --, a word starting with - is a file name.
        ("kovdump -- -", ["-odd.kov"]),
    ],
    "kovmake": [
        ("kovmake -", "OPTIONS"),
        ("kovmake ", ["-odd.kov", "call.kov", "notes.kovd", "sub"]),
        ("kovmake notes.kovd c", ["call.kov"]),
    ],
}


def complete(script, tool, line, folder):
    """The completions bash offers for LINE, sorted."""
    program = f"""
        source {BASH_COMPLETION}
        source {script}
        COMP_LINE={quote(line)}
        COMP_POINT=${{#COMP_LINE}}
        read -ra COMP_WORDS <<< "$COMP_LINE"
        [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$(( ${{#COMP_WORDS[@]}} - 1 ))
        # bash itself splits at "=", as COMP_WORDBREAKS says.
        if [[ ${{COMP_WORDS[COMP_CWORD]}} == --*=* ]]; then
          word=${{COMP_WORDS[COMP_CWORD]}}
          COMP_WORDS[COMP_CWORD]=${{word%%=*}}
          COMP_WORDS+=("=" "${{word#*=}}")
          COMP_CWORD=$(( COMP_CWORD + 2 ))
        fi
        _{tool} {tool} "${{COMP_WORDS[COMP_CWORD]}}" "${{COMP_WORDS[COMP_CWORD-1]}}"
        printf '%s\\n' "${{COMPREPLY[@]}}"
    """
    run = subprocess.run(["bash", "--norc", "--noprofile", "-c", program], cwd=folder,
                         capture_output=True, text=True, check=False)
    if run.returncode != 0 or run.stderr:
        raise RuntimeError(f"bash failed for {line!r}: {run.stderr}")
    return sorted(word for word in run.stdout.split("\n") if word)


def quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


def main():
    completion_dir, pages_dir, tool = sys.argv[1:4]
    if not os.path.exists(BASH_COMPLETION):
        print("bash-completion is not installed: skipped")
        return 77
    page = pages.read_page(os.path.join(pages_dir, tool + ".1"))
    options = sorted(name for tag in page.options() for name in pages.option_names(tag))
    script = os.path.join(completion_dir, tool + ".bash")
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for name in FILES:
            path = os.path.join(folder, name)
            if name.endswith("/"):
                os.mkdir(path)
            else:
                open(path, "w").close()
        for line, expected in CASES[tool]:
            if expected == "OPTIONS":
                expected = options
            got = complete(script, tool, line, folder)
            if got != sorted(expected):
                print(f"{line!r}: got {got}, expected {sorted(expected)}")
                failures += 1
    print(f"{tool}: {len(CASES[tool]) - failures} of {len(CASES[tool])} completions as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
