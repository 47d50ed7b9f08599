"""Unit tests of the reference's data links: what a record's frame is, and
the N(S) and set-up rules each link follows.

Run from tests/reference: python3 -m unittest test_links
"""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kovref.capture import Record  # noqa: E402
from kovref.generate_calls import Rec  # noqa: E402
from kovref.generate_links import LINK_EVENTS, LinkSlot, in_sequence  # noqa: E402
from kovref.links import (AGAIN, DISC, DM, FRMR, GAP, I_FRAME, OTHER, REJ, RESET, RNR, RR,  # noqa: E402
                          SABM, SABME, UA, UI, follow, frame_of)


def record(payload_hex, direction=0, rtype=0, number=0):
    payload = bytes.fromhex(payload_hex.replace(" ", ""))
    return Record(number, 0, rtype, len(payload), direction, direction << 31, payload)


# Frames by name, for the sequences below: (record type, payload).
def d(control, tei=64, sapi=0):
    return (0, "%02X %02X %s" % (sapi << 2, tei << 1 | 1, control))


def d_i(ns, tei=64, sapi=0):
    return d("%02X 00 08 01 01 7B" % (ns << 1), tei, sapi)


def x75(control, rtype=2):
    return (rtype, "03 %02X" % control)


def x75_i(ns, rtype=2):
    return x75(ns << 1, rtype)


def v120_i(ns, rtype=4):
    return (rtype, "08 01 %02X 00 83 41" % (ns << 1))


SABME_D, UA_D, DISC_D, DM_D = d("7F"), d("73"), d("53"), d("1F")
SABM_X, UA_X, DISC_X, DM_X = x75(0x3F), x75(0x73), x75(0x53), x75(0x1F)


def events(frames):
    """[(way, frame)] -> the events as (record number, kind, expected,
    missing)."""
    records = [record(payload, way, rtype, n) for n, (way, (rtype, payload)) in enumerate(frames)]
    links = follow(records)
    return [(n, e.kind, e.expected, e.missing) for n, e in sorted(links.events.items())]


class FrameTests(unittest.TestCase):
    def test_kinds(self):
        for rtype, payload, kind, ns, nr in [
            (0, "00 81 0A 07 08", I_FRAME, 5, 3),
            (0, "00 81 01 08", RR, None, 4),
            (0, "02 81 05 09", RNR, None, 4),
            (0, "02 81 09 06", REJ, None, 3),
            (0, "02 81 0D 06", OTHER, None, 3),        # SREJ: not named
            (0, "00 81 7F", SABME, None, None),
            (0, "00 81 6F", SABME, None, None),        # without the P bit
            (0, "02 81 73", UA, None, None),
            (0, "00 81 53", DISC, None, None),
            (0, "02 81 1F", DM, None, None),
            (0, "02 81 97 00 00 00 00 00", FRMR, None, None),
            (0, "FE FF 03 0F", UI, None, None),
            (0, "00 81 3F", OTHER, None, None),        # SABM is no LAPD command
            (2, "01 A6 41", I_FRAME, 3, 5),
            (3, "03 04", I_FRAME, 2, 0),
            (2, "01 41", RR, None, 2),
            (2, "01 05", RNR, None, 0),
            (2, "01 E9", REJ, None, 7),
            (2, "03 3F", SABM, None, None),
            (2, "03 2F", SABM, None, None),
            (2, "03 63", UA, None, None),
            (2, "03 43", DISC, None, None),
            (2, "03 0F", DM, None, None),
            (2, "03 87 00 00 00", FRMR, None, None),
            (2, "03 7F", OTHER, None, None),           # SABME is no X.75 command
            (4, "08 01 14 0B 83", I_FRAME, 10, 5),
            (5, "08 01 09 02", REJ, None, 1),
            (5, "08 01 7F", SABME, None, None),
        ]:
            with self.subTest(rtype=rtype, payload=payload):
                f = frame_of(record(payload, rtype=rtype))
                self.assertEqual((f.kind, f.ns, f.nr), (kind, ns, nr))

    def test_links(self):
        self.assertEqual(frame_of(record("40 85 02 00")).link, ("D", 16, 66))
        self.assertEqual(frame_of(record("03 00", rtype=3)).link, ("B", 3))
        self.assertEqual(frame_of(record("03 00", rtype=3)).modulus, 8)
        self.assertEqual(frame_of(record("08 01 00 00", rtype=5)).modulus, 128)

    def test_no_whole_control_field(self):
        for rtype, payload in [(0, ""), (0, "00 81"), (0, "00 81 02"), (0, "00 81 01"),
                               (2, "03"), (4, "08 01"), (4, "08 01 00"), (6, "00 81 7F")]:
            with self.subTest(rtype=rtype, payload=payload):
                self.assertIsNone(frame_of(record(payload, rtype=rtype)))


class SequenceTests(unittest.TestCase):
    def test_n_s(self):
        for name, frames, expected in [
            ("the first frame of a way sets the expectation", [(0, d_i(9)), (0, d_i(10))], []),
            ("each way on its own", [(0, d_i(9)), (1, d_i(3)), (0, d_i(10)), (1, d_i(4))], []),
            ("a gap", [(0, d_i(1)), (0, d_i(4)), (0, d_i(5))], [(1, GAP, 2, 2)]),
            ("the same N(S) again", [(0, d_i(1)), (0, d_i(1)), (0, d_i(2))], [(1, AGAIN, 2, None)]),
            ("behind", [(0, d_i(5)), (0, d_i(6)), (0, d_i(4)), (0, d_i(7))], [(2, AGAIN, 7, None)]),
            ("counting over 127", [(0, d_i(127)), (0, d_i(0)), (0, d_i(2))], [(2, GAP, 1, 1)]),
            ("ahead by 63 is a gap", [(0, d_i(0)), (0, d_i(64))], [(1, GAP, 1, 63)]),
            ("ahead by 64 is sent again", [(0, d_i(0)), (0, d_i(65))], [(1, AGAIN, 1, None)]),
            ("X.75 ahead by 3 is a gap", [(0, x75_i(0)), (0, x75_i(4))], [(1, GAP, 1, 3)]),
            ("X.75 ahead by 4 is sent again", [(0, x75_i(0)), (0, x75_i(5))], [(1, AGAIN, 1, None)]),
            ("X.75 counts modulo 8", [(0, x75_i(7)), (0, x75_i(0)), (0, x75_i(1))], []),
            ("V.120 counts modulo 128", [(1, v120_i(7)), (1, v120_i(8)), (1, v120_i(9))], []),
            ("a set-up answered: both ways from 0",
             [(0, d_i(5)), (1, d_i(7)), (0, SABME_D), (1, UA_D), (1, d_i(0)), (0, d_i(1))],
             [(2, RESET, None, None), (5, GAP, 0, 1)]),
            ("a clearing answered: nothing expected",
             [(0, d_i(5)), (0, DISC_D), (1, UA_D), (0, d_i(2))], []),
            ("a DM keeps the expectations", [(0, d_i(5)), (1, DM_D), (0, d_i(5))], [(2, AGAIN, 6, None)]),
            ("a UA that answers nothing", [(0, d_i(5)), (1, UA_D), (0, d_i(7))], [(2, GAP, 6, 1)]),
            ("another TEI is another link", [(0, d_i(5)), (0, d_i(5, tei=65))], []),
            ("another SAPI is another link", [(0, d_i(5)), (0, d_i(5, sapi=16))], []),
            ("B1 and B2 are other links", [(0, x75_i(3)), (0, x75_i(3, rtype=3))], []),
            ("X.75 and V.120 are other links", [(0, x75_i(3)), (0, v120_i(3))], []),
        ]:
            with self.subTest(name):
                self.assertEqual(events(frames), expected)

    def test_set_up(self):
        for name, frames, expected in [
            ("a set-up of a link not set up", [(0, SABME_D), (1, UA_D)], []),
            ("a set-up of a link set up", [(0, SABME_D), (1, UA_D), (0, SABME_D), (1, UA_D)],
             [(2, RESET, None, None)]),
            ("one repeated before its UA", [(0, SABME_D), (1, UA_D), (0, SABME_D), (0, SABME_D), (1, UA_D)],
             [(2, RESET, None, None)]),
            ("an I frame sets a link up", [(0, d_i(3)), (1, SABME_D)], [(1, RESET, None, None)]),
            ("after its clearing", [(0, SABME_D), (1, UA_D), (0, DISC_D), (1, UA_D), (0, SABME_D)], []),
            ("while its clearing waits", [(0, SABME_D), (1, UA_D), (0, DISC_D), (1, SABME_D)],
             [(3, RESET, None, None)]),
            ("after a DM", [(0, d_i(3)), (1, DM_D), (0, SABME_D)], []),
            ("a DM ends the wait", [(0, d_i(3)), (0, SABME_D), (1, DM_D), (0, d_i(4)), (0, SABME_D)],
             [(1, RESET, None, None), (4, RESET, None, None)]),
            ("X.75", [(0, SABM_X), (1, UA_X), (1, SABM_X)], [(2, RESET, None, None)]),
            ("X.75, cleared", [(0, SABM_X), (1, UA_X), (1, DISC_X), (0, UA_X), (0, SABM_X)], []),
            ("X.75, DM", [(0, SABM_X), (1, UA_X), (1, DM_X), (0, SABM_X)], []),
        ]:
            with self.subTest(name):
                self.assertEqual(events(frames), expected)


class GeneratorTests(unittest.TestCase):
    """The random call captures number each link in order; every link event
    shows as the link rules read it."""

    @staticmethod
    def timeline(rtype, address, control_at, kinds=("I",) * 4):
        """A set-up, its UA, then I frames of way 0 whose control field is
        left to the numbering."""
        link = ("D", 0, 64) if rtype == 0 else ("B", rtype)
        set_up = "SABM" if rtype in (2, 3) else "SABME"
        u = {"SABM": 0x3F, "SABME": 0x7F}[set_up]
        records = [Rec(1, rtype, 0, bytes(address + [u]), "", LinkSlot(link, control_at, set_up)),
                   Rec(2, rtype, 1, bytes(address + [0x73]), "", LinkSlot(link, control_at, "UA"))]
        for n, kind in enumerate(kinds):
            records.append(Rec(10 + n, rtype, 0, bytes(address + [0, 0, 0x41, 0x42]), "",
                               LinkSlot(link, control_at, kind)))
        return records

    LINKS = [(0, [0x00, 0x81], 2), (2, [0x03], 1), (5, [0x08, 0x01], 2)]

    def follow_numbered(self, rtype, address, control_at, event, rate=1.0):
        numbered = in_sequence(random.Random(1), self.timeline(rtype, address, control_at), rate,
                               (event,) if event else LINK_EVENTS)
        records = [Record(n, 0, r.rtype, len(r.payload), r.direction, r.direction << 31 | r.time, r.payload)
                   for n, r in enumerate(numbered)]
        return [e.kind for _, e in sorted(follow(records).events.items())], numbered

    def test_in_order_without_events(self):
        for rtype, address, control_at in self.LINKS:
            with self.subTest(rtype=rtype):
                kinds, numbered = self.follow_numbered(rtype, address, control_at, None, rate=0)
                self.assertEqual(kinds, [])
                ns = [frame_of(Record(0, 0, r.rtype, 0, 0, 0, r.payload)).ns for r in numbered[2:]]
                self.assertEqual([n for n in ns if n is not None], [0, 1, 2, 3])

    def test_each_event(self):
        for event, expected in [
            ("again", [AGAIN] * 4), ("gap", [GAP] * 4), ("busy", []), ("reset", [RESET] * 4),
            ("cleared", []), ("dm", []), ("dm-answer", [RESET] * 4), ("frmr", [RESET] * 4),
            ("set-up repeated", [RESET] * 4),
        ]:
            for rtype, address, control_at in self.LINKS:
                with self.subTest(event=event, rtype=rtype):
                    self.assertEqual(self.follow_numbered(rtype, address, control_at, event)[0], expected)

    def test_go_back(self):
        for rtype, address, control_at in self.LINKS:
            with self.subTest(rtype=rtype):
                kinds, numbered = self.follow_numbered(rtype, address, control_at, "go-back")
                self.assertGreaterEqual(kinds.count(AGAIN), 4)
                self.assertEqual(set(kinds), {AGAIN})
                rejected = [frame_of(Record(0, 0, r.rtype, 0, 0, 0, r.payload)).kind for r in numbered]
                self.assertEqual(rejected.count(REJ), 4)

    def test_a_cut_frame_is_not_sent_again(self):
        records = self.timeline(0, [0x00, 0x81], 2)
        records[2] = records[2]._replace(link=records[2].link._replace(cut=3))
        for event in ("again", "go-back"):
            with self.subTest(event=event):
                numbered = in_sequence(random.Random(1), records, 1.0, (event,))
                self.assertEqual([r.payload for r in numbered].count(bytes([0x00, 0x81, 0x00])), 1)


if __name__ == "__main__":
    unittest.main()
