#!/usr/bin/env python3
"""Runs the fuzz targets, each for SECONDS, from seeds made of the bundled
samples and the golden corpus.

    run.py BUILD_DIR KOVMAKE SECONDS [TARGET ...]

BUILD_DIR is the fuzz build (its fuzz/ folder holds the targets); KOVMAKE
builds the seed captures. Each target keeps what it learns in
BUILD_DIR/fuzz-corpus/TARGET. A finding (crash, hang, sanitizer report)
leaves its input in BUILD_DIR/fuzz-findings and makes the exit status 1.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
TARGETS = ["load", "shell", "describe"]

# Key sequences for the viewer: paging, selection, the views, the menus and
# their filters, and the dialogs with typed names.
KEYS = [
    b"",
    b"\x00\x51\x00\x51\x00\x4d\x00\x4d\x00\x3b\x00\x50\x00\x48\x00\x49\x00\x3b",
    b"\x00\x19\r\x00\x50\x00\x50\r\x1b",
    b"\x00\x2e\x00\x50\x00\x50\r\x1b\x00\x32\x00\x50\r",
    b"\x00\x21\x00\x50\x00\x50\rout.txt\r",
    b"\x00\x21\rother.kov\x08\x08\x08\x1b",
    b"\x00\x21\x00\x50\r\x1b\x00\x21\x00\x50\r\r",
    # search, go to, Home/End, Enter, the key help, F10 and the red letters
    b"/5551234\rnnN?connect\r\x00\x4f\x00\x47\r",
    b"g12\rg10:16:00\rg0\rg99:99\r\x00\x3b/1B 08\r/1\r",
    b"h\x00\x3c\x00\x51\x00\x44o\x1bf\x1bpx",
    # Save twice to one name (the question: No, then Yes), over the capture
    # itself, and an empty field
    b"\x00\x21sout.txt\r\x00\x21s\r\x1b\r\r\x00\x21s\x08\x08\x08\x08\x08\x08\x08c.kov\r"
    b"\x00\x21s\x08\x08\x08\x08\x08\r\x1b\x00\x21oc.kov\r",
    # the call list, a ladder in both time modes, a record of it, the call
    # filter, and back along the views
    b"c\x00\x50\rt\x00\x50\x00\x50\rf\x00\x51\x08\x08\x08fq",
    # the problem list, a record of it, the call filter through a filter
    # change and the view switch, the lists from the Mode menu
    b"p\x00\x50\r\x08qfp\x00\x4f\r\x00\x19\x00\x50\r\x1bf\x00\x3bf\x00\x3bc\x00\x32\x00\x50\r"
    b"\x00\x32\x00\x50\x00\x50\rq",
]


def descriptions():
    return sorted(glob.glob(os.path.join(SOURCE, "samples", "*.kovd")) +
                  glob.glob(os.path.join(SOURCE, "tests", "corpus", "*.kovd")))


def records_of(capture):
    """The records of a capture in the load target's list form: type and
    direction, length (payloads up to 255 octets), payload."""
    ring, out = capture[:8192], bytearray()
    head = capture[8196] << 8 | capture[8197]
    tail = capture[8198] << 8 | capture[8199]
    at = head
    while at != tail and len(out) < 8000:
        word = ring[at] << 8 | ring[(at + 1) % 8192]
        length = word & 0x1FFF
        if length == 0:
            break
        direction = ring[(at + 2) % 8192] >> 7
        payload = bytes(ring[(at + 6 + k) % 8192] for k in range(min(length, 255)))
        out += bytes([(word >> 13) << 5 | direction << 3, len(payload)]) + payload
        at = (at + 6 + length + length % 2) % 8192
    return bytes(out)


def make_seeds(kovmake, seeds):
    """seeds/TARGET: the descriptions, their captures, captures with keys."""
    for target in TARGETS:
        os.makedirs(os.path.join(seeds, target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for n, description in enumerate(descriptions()):
            shutil.copy(description, os.path.join(seeds, "describe", "%03d.kovd" % n))
            capture = os.path.join(tmp, "c.kov")
            if subprocess.run([kovmake, description, capture], capture_output=True).returncode:
                continue
            with open(capture, "rb") as f:
                data = f.read()
            with open(os.path.join(seeds, "load", "%03d.bin" % n), "wb") as f:
                f.write(b"\x01\x01\x00" + data)
            with open(os.path.join(seeds, "load", "%03d_records.bin" % n), "wb") as f:
                f.write(b"\x01\x01\x01" + records_of(data))
            for k, keys in enumerate(KEYS):
                with open(os.path.join(seeds, "shell", "%03d_%d.bin" % (n, k)), "wb") as f:
                    f.write(len(data).to_bytes(2, "big") + data + keys)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    build, kovmake, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    targets = sys.argv[4:] or TARGETS
    seeds = os.path.join(build, "fuzz-seeds")
    make_seeds(kovmake, seeds)
    findings = os.path.join(build, "fuzz-findings")
    os.makedirs(findings, exist_ok=True)
    failed = []
    for target in targets:
        corpus = os.path.join(build, "fuzz-corpus", target)
        os.makedirs(corpus, exist_ok=True)
        program = os.path.join(build, "fuzz", target + "_fuzzer")
        command = [program, corpus, os.path.join(seeds, target),
                   "-max_total_time=%d" % seconds, "-timeout=10", "-rss_limit_mb=2048",
                   "-print_final_stats=1", "-artifact_prefix=%s/%s-" % (findings, target)]
        print("fuzzing %s for %d s" % (target, seconds), flush=True)
        if subprocess.run(command).returncode != 0:
            failed.append(target)
    if failed:
        print("findings in: %s (inputs in %s)" % (", ".join(failed), findings))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
