#!/usr/bin/env python3
"""A capture exported by kovdump --pcapng, read by a real packet analyser.

    tshark_test.py KOVDUMP CAPTURE CASE

Exports CAPTURE with KOVDUMP and decodes the file with tshark, with user link
type 0 mapped to V.120 and user link type 1 to LAPB behind its one-octet
direction header, as the README tells users to. What each frame must decode
to is taken from the capture's own records, read here from the file, and
their number from kovdump's analysed text, so the test follows the sample as
it grows. CASE is one of the functions named in CASES. Exits 0 on success,
1 on failure, 77 (skipped) without tshark.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

DATE = "2024-05-06"
MIDNIGHT = 1714953600  # DATE 00:00 UTC; the tools run with TZ=UTC

RING_SIZE = 8192
LAPD, DTE_DCE, X75_B1, X75_B2, V120_B1, V120_B2 = range(6)
Q931 = 0x08

HEADLINE = re.compile(r"^\d\d+:\d\d:\d\d:\d\d +\d+ +bytes ", re.MULTILINE)
# A headline's side label (at column 33 or 36) and where that puts the frame
# for the adapter: sent (outbound) or received (inbound), as epb_flags say.
OUTBOUND, INBOUND = 2, 1
SIDES = {"D  TE": OUTBOUND, "D  NT": INBOUND, "DCE:": OUTBOUND, "DTE:": INBOUND,
         "Tx": OUTBOUND, "Rx": INBOUND}
SIDE_LABEL = re.compile(r"^\d\d+:\d\d:\d\d:\d\d +\d+ +bytes (LAPD     (D  TE|D  NT)|"
                        r"X\.75 SLP B[12] (DCE:|DTE:)|V\.120    B[12] (Tx|Rx))", re.MULTILINE)

USER_DLTS = [
    '"User 0 (DLT=147)","v120","0","","0",""',
    '"User 1 (DLT=148)","lapb","1","","0",""',
]
FIELDS = [
    "frame.interface_name", "frame.time_epoch", "frame.protocols", "_ws.col.Source",
    "_ws.col.Destination", "q931.message_type", "lapb.control", "data.data", "v120.address",
    "v120.control", "frame.packet_flags_direction",
]


class Record:
    def __init__(self, kind, direction, time, payload):
        self.kind, self.direction, self.time, self.payload = kind, direction, time, payload

    def q931_message_type(self):
        """The message type of the Q.931 message in an I frame or a UI frame
        of SAPI 0, or None."""
        p = self.payload
        if len(p) < 3:
            return None
        if p[2] & 0x01 == 0:
            l3 = p[4:]
        elif p[2] & 0xEF == 0x03 and p[0] >> 2 == 0:
            l3 = p[3:]
        else:
            return None
        if len(l3) < 3 or l3[0] != Q931:
            return None
        call_reference = l3[1] & 0x0F
        return l3[2 + call_reference] if len(l3) > 2 + call_reference else None


def capture_records(path):
    """The records of the capture file from the ring head to the tail."""
    data = open(path, "rb").read()
    head, tail = struct.unpack(">HH", data[8196:8200])
    ring = data[:RING_SIZE]

    def at(offset, count):
        return bytes(ring[(offset + i) % RING_SIZE] for i in range(count))

    records, pos = [], head
    while True:
        word, time_word = struct.unpack(">HI", at(pos, 6))
        length = word & 0x1FFF
        records.append(Record(word >> 13, time_word >> 31, time_word & 0x7FFFFFFF,
                              at(pos + 6, length)))
        pos = (pos + 6 + length + length % 2) % RING_SIZE
        if length == 0 or pos == tail:
            return records


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run(command, env=None):
    done = subprocess.run(command, check=True, capture_output=True, env=env)
    return done.stdout.decode("latin-1")


class Export:
    """The capture, its analysed text, its pcapng export and tshark's view."""

    def __init__(self, kovdump, capture, directory):
        env = dict(os.environ, TZ="UTC")
        self.records = capture_records(capture)
        self.text = run([kovdump, capture], env)
        self.pcapng = os.path.join(directory, "capture.pcapng")
        run([kovdump, "--pcapng", self.pcapng, "--date", DATE, capture], env)
        self.frames = [r for r in self.records if r.kind not in (DTE_DCE, 6, 7)]
        headlines = len(HEADLINE.findall(self.text))
        check(len(self.records) == headlines,
              "%d records read here, kovdump analyses %d" % (len(self.records), headlines))
        # The frames' sides as their headlines show them, in order.
        self.sides = [next(label for label in m.groups()[1:] if label)
                      for m in SIDE_LABEL.finditer(self.text)]
        check(len(self.sides) == len(self.frames),
              "%d frame headlines, %d frames" % (len(self.sides), len(self.frames)))

    def decoded(self, mapped=True):
        command = ["tshark", "-r", self.pcapng, "-T", "fields", "-E", "separator=\t",
                   "-E", "occurrence=f"]
        if mapped:
            for entry in USER_DLTS:
                command += ["-o", "uat:user_dlts:" + entry]
        for field in FIELDS:
            command += ["-e", field]
        rows = [dict(zip(FIELDS, line.split("\t"))) for line in run(command).splitlines()]
        check(len(rows) == len(self.frames),
              "tshark shows %d frames, the capture holds %d" % (len(rows), len(self.frames)))
        return list(zip(self.frames, rows))

    def of_kind(self, kinds, mapped=True):
        pairs = [(r, row) for r, row in self.decoded(mapped) if r.kind in kinds]
        check(pairs, "the sample holds frames of kinds %s" % (kinds,))
        return pairs


def directions(export):
    """Every frame of every channel is outbound when its headline shows the
    adapter's side sending it, inbound when it shows the adapter receiving
    it: the same for LAPD, X.75 and V.120."""
    for n, ((record, row), side) in enumerate(zip(export.decoded(), export.sides)):
        check(int(row["frame.packet_flags_direction"], 16) == SIDES[side],
              "frame %d (%s): direction flags %s, its headline says %s" %
              (n, row["frame.interface_name"], row["frame.packet_flags_direction"], side))


def check_time(record, row, n):
    expected = MIDNIGHT + record.time / 100
    check(abs(float(row["frame.time_epoch"]) - expected) < 0.001,
          "frame %d: time %s, expected %.2f" % (n, row["frame.time_epoch"], expected))


def d_channel(export):
    """Every D-channel frame is LAPD with its side, and every Q.931 message
    has the type its record holds."""
    q931_frames = 0
    for n, (record, row) in enumerate(export.of_kind([LAPD])):
        check(row["frame.protocols"].startswith("lapd"), "frame %d: %r" % (n, row))
        check(row["frame.interface_name"] == "D", "frame %d: %r" % (n, row))
        sides = ("Network", "User") if record.direction else ("User", "Network")
        check((row["_ws.col.Source"], row["_ws.col.Destination"]) == sides,
              "frame %d from %s to %s, expected %s to %s" %
              ((n, row["_ws.col.Source"], row["_ws.col.Destination"]) + sides))
        expected_type = record.q931_message_type()
        if expected_type is not None:
            q931_frames += 1
            check("q931" in row["frame.protocols"].split(":"), "frame %d: %r" % (n, row))
            check(row["q931.message_type"] and int(row["q931.message_type"], 16) == expected_type,
                  "frame %d: message type %s, expected 0x%02x" %
                  (n, row["q931.message_type"], expected_type))
        else:
            check(row["q931.message_type"] == "", "frame %d: %r" % (n, row))
        check_time(record, row, n)
    check(q931_frames > 0, "the sample holds Q.931 messages")
    check(q931_frames == export.text.count("PD=Q.931"),
          "%d Q.931 messages decoded, kovdump's text shows %d" %
          (q931_frames, export.text.count("PD=Q.931")))


def x75(export):
    """X.75 frames are LAPB, sent by the DTE or the DCE as the record says,
    on their B channel, behind the direction octet."""
    for n, (record, row) in enumerate(export.of_kind([X75_B1, X75_B2])):
        check("lapb" in row["frame.protocols"].split(":"), "frame %d: %r" % (n, row))
        check(row["frame.interface_name"] == ("B1" if record.kind == X75_B1 else "B2"),
              "frame %d: %r" % (n, row))
        # The analyser names the sender of an outbound (sent) LAPB frame "DTE":
        # the adapter's frames, which the headline marks "DCE:".
        sides = ("DCE", "DTE") if record.direction else ("DTE", "DCE")
        check((row["_ws.col.Source"], row["_ws.col.Destination"]) == sides,
              "frame %d from %s to %s" % (n, row["_ws.col.Source"], row["_ws.col.Destination"]))
        check(row["data.data"] == "%02x" % record.direction, "frame %d: direction octet %r" %
              (n, row["data.data"]))
        check(int(row["lapb.control"], 16) == record.payload[1],
              "frame %d: control %s, expected 0x%02x" % (n, row["lapb.control"], record.payload[1]))
        check_time(record, row, n)


def v120(export):
    """With user link type 0 mapped to V.120, V.120 frames decode with their
    address and control field and the direction of the record; without the
    mapping they do not."""
    for n, (record, row) in enumerate(export.of_kind([V120_B1, V120_B2])):
        check("v120" in row["frame.protocols"].split(":"), "frame %d: %r" % (n, row))
        check(row["frame.interface_name"] == ("B1" if record.kind == V120_B1 else "B2"),
              "frame %d: %r" % (n, row))
        address = record.payload[0] << 8 | record.payload[1]
        check(int(row["v120.address"], 16) == address,
              "frame %d: address %s, expected 0x%04x" % (n, row["v120.address"], address))
        # Sent frames (Tx, direction bit 0) are the outbound ones.
        sides = ("DCE", "DTE") if record.direction else ("DTE", "DCE")
        check((row["_ws.col.Source"], row["_ws.col.Destination"]) == sides,
              "frame %d from %s to %s" % (n, row["_ws.col.Source"], row["_ws.col.Destination"]))
        check_time(record, row, n)
    for n, (record, row) in enumerate(export.of_kind([V120_B1, V120_B2], mapped=False)):
        check("v120" not in row["frame.protocols"], "frame %d decodes unmapped: %r" % (n, row))


CASES = {f.__name__: f for f in (d_channel, x75, v120, directions)}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    if shutil.which("tshark") is None:
        print("tshark not installed: skipped", file=sys.stderr)
        return 77
    kovdump, capture, case = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="kovtshark.") as directory:
        try:
            CASES[case](Export(kovdump, capture, directory))
        except AssertionError as failure:
            print("FAIL %s: %s" % (case, failure), file=sys.stderr)
            return 1
    print("ok %s" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
