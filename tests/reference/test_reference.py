"""Unit tests of the reference decoder: the capture walk, the headline, the
link-layer decoders and the Q.931 message walk, line by line.

Run from tests/reference: python3 -m unittest test_reference
"""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kovref import base  # noqa: E402
from kovref.analysis import record_text, saved_text  # noqa: E402
from kovref.base import ELEMENT_ENDS, RECORD_ENDS, EndsEarly  # noqa: E402
from kovref.capture import Filter, Record, Ring, cvt_time, index  # noqa: E402
from kovref.elements import load_element_modules  # noqa: E402
from kovref.generate import MIXES, build, capture  # noqa: E402

T0 = 6203  # 00:01:02:03
TIME = "00:01:02:03"


def line(end, cols):
    """A line of `end` columns with the given texts at their columns (a
    dict, or a list of pairs written in order, later ones over earlier)."""
    chars = [" "] * 81
    for col, text in (cols.items() if isinstance(cols, dict) else cols):
        chars[col:col + len(text)] = text
    return "".join(chars[:end])


def early(text=RECORD_ENDS):
    return line(18 + len(text), {18: text})


def decode(rtype, payload, direction=0, time=T0):
    rec = Record(0, 0, rtype, len(payload), direction, direction << 31 | time, bytes(payload))
    text, early_ends = record_text(rec)
    return text, early_ends


def lines(rtype, payload, direction=0, time=T0):
    text, _ = decode(rtype, payload, direction, time)
    assert text.endswith(b"\r\n") or not text, text
    return text.decode("latin-1").split("\r\n")[:-1]


class NoElementDecoders:
    """Runs a test with the element decoders that the tests install, and none
    of the element modules' decoders."""

    def setUp(self):
        # Loaded first, so that what is put back afterwards holds them.
        load_element_modules()
        self.saved = dict(base.ELEMENT_DECODERS)
        base.ELEMENT_DECODERS.clear()

    def tearDown(self):
        base.ELEMENT_DECODERS.clear()
        base.ELEMENT_DECODERS.update(self.saved)


def lapd_head(length, extra, end, direction_label="D  TE "):
    cols = {0: TIME, 14: str(length), 18: "bytes", 24: "LAPD", 33: direction_label}
    cols.update(extra)
    return line(end, cols)


# --- capture store -------------------------------------------------------------

def ring_file(records, head, tail=None):
    """A capture image with records [(type, direction, time, payload)] from
    head; the rest of the ring is zero."""
    rng = random.Random(0)
    records = [(t, d, d << 31 | time, p) for t, d, time, p in records]
    data = bytearray(build(rng, records, head))
    ring_tail = data[8198] << 8 | data[8199]
    # Noise outside the records must not matter: zero it for readable tests.
    at = ring_tail
    while at != head:
        data[at] = 0
        at = (at + 1) % 8192
    if tail is not None:
        data[8198:8200] = tail.to_bytes(2, "big")
    return bytes(data)


class CaptureTests(unittest.TestCase):
    def test_cvt_time(self):
        for time, expected in [
            (0, (0, 0, 0, 0)),
            (6203, (0, 1, 2, 3)),
            (8639999, (23, 59, 59, 99)),
            (8640000, (24, 0, 0, 0)),
            (0x80000000 | 8639999, (23, 59, 59, 99)),   # the direction bit is no time
            (35999999, (99, 59, 59, 99)),
            (36000000, (100, 0, 0, 0)),
            # 65536 minutes and 256 hours wrap nothing
            (65536 * 6000, (1092, 16, 0, 0)),
            (256 * 360000 + 1, (256, 0, 0, 1)),
            (359999999, (999, 59, 59, 99)),
            (360000000, (1000, 0, 0, 0)),
            (0x7FFFFFFF, (5965, 13, 56, 47)),
            (0xFFFFFFFF, (5965, 13, 56, 47)),
        ]:
            with self.subTest(time=time):
                self.assertEqual(cvt_time(time), expected)

    def test_walk_wraps_round_the_ring_end(self):
        # A record at 8180 with 5 octets (and a fill byte) ends exactly at
        # 8192: the next begins at 0; the one after that straddles nothing.
        recs = [(1, 0, 1, b"ATZ\r\n"), (1, 0, 2, b"AT\r"), (1, 0, 3, b"ATH\r")]
        image = ring_file(recs, 8180)
        ring = Ring(image)
        self.assertEqual(ring.starts(), [8180, 0, 10])
        self.assertEqual([r.payload for r in index(image, Filter())],
                         [b"ATZ\r\n", b"AT\r", b"ATH\r"])

    def test_record_header_and_payload_across_the_ring_end(self):
        image = ring_file([(1, 1, 5, b"\r\nOK\r\n"), (1, 0, 6, b"ATA\r")], 8189)
        recs = index(image, Filter())
        self.assertEqual([(r.start, r.direction, r.payload) for r in recs],
                         [(8189, 1, b"\r\nOK\r\n"), (9, 0, b"ATA\r")])

    def test_empty_ring_and_zero_length(self):
        image = ring_file([(1, 0, 1, b"AT\r")], 100, tail=100)
        self.assertEqual(index(image, Filter()), [])
        # A first record of length 0 is the only one indexed.
        image = ring_file([(1, 0, 1, b""), (1, 0, 2, b"AT\r")], 100)
        self.assertEqual([r.length for r in index(image, Filter())], [0])

    def test_damaged_chain_stops_at_the_tail(self):
        # The second record's length steps over the tail.
        image = bytearray(ring_file([(1, 0, 1, b"AT\r"), (1, 0, 2, b"ATZ\r")], 0))
        image[10:12] = (1 << 13 | 4000).to_bytes(2, "big")
        self.assertEqual(Ring(bytes(image)).starts(), [0, 10])

    def test_filter(self):
        cases = [
            ("all", "all", [0, 1, 2, 3, 4, 5, 6, 7]),
            ("q931", "all", [0]),
            ("all", "b1", [1, 2, 4]),
            ("dtedce,x75", "b2", [1, 3]),
            ("dtedce,x75,v120,q931", "b1,b2,d", [0, 1, 2, 3, 4, 5, 6, 7]),
            ("dtedce,x75,v120,q931", "b1,b2", [1, 2, 3, 4, 5]),
            ("none", "all", []),
            ("all", "none", [1]),
        ]
        for prtcl, ch, passing in cases:
            with self.subTest(prtcl=prtcl, ch=ch):
                flt = Filter(prtcl, ch)
                self.assertEqual([t for t in range(8) if flt.passes(t)], passing)

    def test_types_6_and_7_leave_no_text(self):
        image = ring_file([(6, 0, 1, b"\x01\x02"), (1, 0, T0, b"AT\r"), (7, 1, 1, b"")], 0)
        self.assertEqual(saved_text(image),
                         (line(39, {0: TIME, 14: "3", 18: "bytes", 24: "AT CMD",
                                    33: "DTE ->"}) + "\r\nAT\r\r\n").encode())


# --- headline and DTE-DCE --------------------------------------------------------

class HeadlineTests(unittest.TestCase):
    def test_dte_dce_headline_example(self):
        self.assertEqual(lines(1, b"ATZ\r")[0],
                         line(39, {0: TIME, 14: "4", 18: "bytes", 24: "AT CMD", 33: "DTE ->"}))
        self.assertEqual(len(lines(1, b"ATZ\r")[0]), 39)

    def test_labels_and_columns_by_type(self):
        cases = [
            (0, 1, {24: "LAPD", 33: "D  NT "}),
            (1, 1, {24: "AT CMD", 33: "<- DCE"}),
            (2, 0, {24: "X.75 SLP B", 34: "1", 36: "DCE:"}),
            (3, 1, {24: "X.75 SLP B", 34: "2", 36: "DTE:"}),
            (4, 0, {24: "V.120    B", 34: "1", 36: "Tx"}),
            (5, 1, {24: "V.120    B", 34: "2", 36: "Rx"}),
        ]
        for rtype, direction, cols in cases:
            with self.subTest(rtype=rtype):
                first = lines(rtype, b"", direction)[0]
                expected = line(81, {**{0: TIME, 14: "0", 18: "bytes"}, **cols}).rstrip()
                self.assertEqual(first.rstrip(), expected)

    def test_time_and_length_fields(self):
        # The hours in full, two digits at least; the fields from column 14
        # on stay where they are, a four-digit length running into "bytes".
        cases = [
            (0, "00:00:00:00"),
            (35999999, "99:59:59:99"),
            (36000000, "100:00:00:00"),
            (123 * 360000 + 45 * 6000 + 6 * 100 + 78, "123:45:06:78"),
            (359999999, "999:59:59:99"),
            (360000000, "1000:00:00:00"),
            (0x7FFFFFFF, "5965:13:56:47"),
        ]
        for time, text in cases:
            for direction, label in ((0, "DTE ->"), (1, "<- DCE")):
                for length in (3, 1234):
                    with self.subTest(time=time, direction=direction, length=length):
                        first = lines(1, b"AT\r".rjust(length, b"A"), direction, time)[0]
                        self.assertEqual(first, line(39, {0: text, 14: str(length), 18: "bytes",
                                                          24: "AT CMD", 33: label}))

    def test_dte_dce_characters(self):
        cases = [
            # (direction, payload, text after the headline)
            (1, b"\r\nOK\r\n", b"OK\r\n"),
            (0, b"AT\r", b"AT\r\r\n"),
            (1, b"\r\n", b""),
            (0, b"", b""),
            (1, b"", b""),
            # The DCE's first two characters are hidden only when they are CR LF.
            (1, b"x", b"x\r\n"),
            (1, b"\r", b"\r\r\n"),
            (1, b"\n", b"\r\n"),
            (1, b"OK", b"OK\r\n"),
            (1, b"OK\r\n", b"OK\r\n"),
            (1, b"\n\r", b"\r\n\r\r\n"),
            (1, b"\r\r", b"\r\r\r\n"),
            (1, b"\n\nOK", b"\r\n\r\nOK\r\n"),
            (1, b"\r\nA", b"A\r\n"),
            (1, b"\r\n\r\n", b"\r\n"),
            (1, b"\x1b\r\nOK", b"^[\r\nOK\r\n"),
            (1, b"\r\n\x1b", b"^[\r\n"),
            (0, b"\r\nOK\r\n", b"\r\nOK\r\n"),   # the DTE's are all shown
            (0, b"AT\n", b"AT\r\n"),          # a lone LF is saved as CR LF
            (0, b"A\rB\n\nC", b"A\rB\r\n\r\nC\r\n"),
            (0, b"A\r\n", b"A\r\n"),
        ]
        for direction, payload, after in cases:
            with self.subTest(payload=payload, direction=direction):
                text, _ = decode(1, payload, direction)
                self.assertEqual(text.split(b"\r\n", 1)[1], after)


# --- LAPD ---------------------------------------------------------------------------

class LapdTests(NoElementDecoders, unittest.TestCase):
    def test_rr_example(self):
        got = lines(0, b"\x00\x81\x01\x0B")
        self.assertEqual(got, [lapd_head(4, {40: "C", 42: "SAPI=", 47: "0", 49: "TEI=",
                                             53: "64", 56: "RR", 62: "P/F=", 66: "1",
                                             68: "NR=", 71: "5"}, 74)])

    def test_command_or_response_by_direction(self):
        # The C/R bit means a command when it is 0 from the terminal and 1
        # from the network, in every kind of frame.
        kinds = [
            (b"\x01\x0B", {56: "RR", 62: "P/F=", 66: "1", 68: "NR=", 71: "5"}, 74),
            (b"\x7F", {57: "SABME", 63: "P=", 65: "1"}, 68),
            (b"\x02\x0B\x08\x00\x05", {56: "I", 58: "P=", 60: "1", 62: "NR=", 65: "5",
                                      69: "NS=", 72: "1"}, 75),
        ]
        for direction, label, cr_bit, letter in [(0, "D  TE ", 0, "C"), (0, "D  TE ", 1, "R"),
                                                 (1, "D  NT ", 0, "R"), (1, "D  NT ", 1, "C")]:
            for frame, cols, end in kinds:
                with self.subTest(direction=direction, cr_bit=cr_bit, frame=frame):
                    payload = bytes([cr_bit << 1, 0x81]) + frame
                    got = lines(0, payload, direction)[0]
                    self.assertEqual(got, lapd_head(len(payload), {
                        40: letter, 42: "SAPI=", 47: "0", 49: "TEI=", 53: "64", **cols}, end, label))

    def test_information_frame_sequence_numbers(self):
        cases = [
            # (control octets, P, N(R), N(S))
            (b"\x00\x00", "0", "0", "0"),
            (b"\x02\x01", "1", "0", "1"),
            (b"\xFE\xFF", "1", "127", "127"),
            (b"\x14\x2A", "0", "21", "10"),
            (b"\xC8\x65", "1", "50", "100"),
        ]
        for control, p, nr, ns in cases:
            with self.subTest(control=control):
                got = lines(0, b"\x00\x81" + control + b"\x08\x00\x05")
                self.assertEqual(got[0], lapd_head(7, {
                    40: "C", 42: "SAPI=", 47: "0", 49: "TEI=", 53: "64", 56: "I", 58: "P=",
                    60: p, 62: "NR=", 65: nr, 69: "NS=", 72: ns}, 75))
                self.assertEqual(len(got[0]), 75)
                self.assertEqual(got[2][11:16], "Dummy")

    def test_supervisory_names(self):
        for c1, name in [(0x01, "RR"), (0x05, "RNR"), (0x09, "REJ"), (0x0D, None)]:
            with self.subTest(c1=c1):
                first = lines(0, bytes([0x02, 0x01, c1, 0x00]))[0]
                self.assertEqual(first[40:], "R SAPI=0 TEI=0  " + (name or "").ljust(6) + "P/F=0 NR=0  ")

    def test_unnumbered_frames(self):
        cases = [
            (0x7F, {57: "SABME", 63: "P=", 65: "1"}),
            (0x43, {57: "DISC", 63: "P=", 65: "0"}),
            (0xAF, {57: "XID", 63: "P/F=", 67: "0"}),
            (0xBF, {57: "XID", 63: "P/F=", 67: "1"}),
            (0x0F, {57: "DM", 63: "F=", 65: "0"}),
            (0x73, {57: "UA", 63: "F=", 65: "1"}),
            (0x87, {57: "FRMR", 63: "F=", 65: "0"}),
            (0x8F, {65: "0"}),
        ]
        for control, cols in cases:
            with self.subTest(control=control):
                cols = {**{40: "C", 42: "SAPI=", 47: "0", 49: "TEI=", 53: "0"}, **cols}
                self.assertEqual(lines(0, bytes([0x00, 0x01, control])),
                                 [lapd_head(3, cols, 68)])

    def test_tei_identity_request(self):
        payload = bytes([0xFC, 0xFF, 0x03, 0x0F, 0x02, 0x01, 0x01, 0xFF])
        got = lines(0, payload)
        self.assertEqual(got[0], lapd_head(8, {40: "C", 42: "SAPI=", 47: "63", 49: "TEI=",
                                               53: "127", 57: "UI", 63: "P=", 65: "0"}, 68))
        self.assertEqual(got[1:], [
            line(52, {9: "00001111", 18: "Layer management entity identifier"}),
            line(39, {9: "00000010", 18: "Reference Number,MSB:"}),
            line(46, {9: "00000001", 18: "Reference Number,LSB:", 40: "513"}),
            line(56, {9: "00000001", 18: "Message Type        : Identity ", 49: "request"}),
            line(43, {9: "1111111-", 18: "Action indicator    :", 40: "127"}),
            line(51, {9: "-------1", 18: "Extension bit       :", 40: "final octet"}),
        ])

    def test_tei_message_types(self):
        names = {1: "request", 2: "assigned", 3: "denied", 4: "check request",
                 5: "check response", 6: "remove", 7: "verify", 0: "unknown", 8: "unknown"}
        for mt, name in names.items():
            with self.subTest(mt=mt):
                got = lines(0, bytes([0x40, 0x01, 0x13, 0x0F, 0, 0, mt, 0x00]))
                self.assertEqual(got[4], line(49 + len(name), {
                    9: format(mt, "08b"), 18: "Message Type        : Identity ", 49: name}))
                self.assertEqual(got[6][40:], "extension  ")

    def test_information_frames_carry_q931_whatever_the_sapi(self):
        for sapi in (0, 16):
            with self.subTest(sapi=sapi):
                got = lines(0, bytes([sapi << 2, 0x03, 0x00, 0x11, 0x08, 0x01, 0x05, 0x05]))
                self.assertEqual(got[0], lapd_head(8, {40: "C", 42: "SAPI=", 47: str(sapi),
                                                       49: "TEI=", 53: "1", 56: "I", 58: "P=",
                                                       60: "1", 62: "NR=", 65: "8", 69: "NS=",
                                                       72: "0"}, 75))
                self.assertEqual(got[1], line(38, {14: "0", 17: "bytes Layer 3 Message"}))
                self.assertEqual(len(got), 3)

    def test_ui_frame_with_sapi_0_carries_q931(self):
        got = lines(0, bytes([0x00, 0x01, 0x03, 0x08, 0x00, 0x05]))
        self.assertEqual(got[1:], [
            line(38, {14: "0", 17: "bytes Layer 3 Message"}),
            line(53, {11: "Dummy               ", 31: "PD=", 34: "Q.931", 42: "SETUP      "}),
        ])


# --- X.75 ---------------------------------------------------------------------------

def x75_head(length, cols, end, direction="DCE:", channel="1"):
    return line(end, {**{0: TIME, 14: str(length), 18: "bytes", 24: "X.75 SLP B",
                           34: channel, 36: direction, 40: "ADDRESS="}, **cols})


class X75Tests(unittest.TestCase):
    def test_information_example(self):
        self.assertEqual(lines(2, b"\x01\x32\x0A\xFF"), [
            x75_head(4, {48: "1", 50: "INFO", 56: "P:1", 62: "NR=", 65: "1", 67: "NS=", 70: "1"}, 73),
            line(77, {13: "2", 16: "bytes info:", 28: "0x0A ", 33: "0xFF "}),
        ])

    def test_information_line_counts(self):
        got = lines(3, b"\x00\x00\x7E")
        self.assertEqual(got[1], line(77, {13: "1", 16: "byte  info:", 28: "0x7E "}))
        self.assertEqual(len(lines(3, b"\x00\x00")), 1)
        payload = bytes([0, 0]) + bytes((0xA0 + k) & 0xFF for k in range(256))
        got = lines(3, payload)
        octets = {28 + 5 * k: "0x%02X " % (0xA0 + k) for k in range(10)}
        self.assertEqual(got[1], line(77, {13: "10", 16: "bytes info:", **octets}))
        # The tenth octet's digits end at column 76.
        self.assertEqual(got[1][73:77], "0xA9")

    def test_control_octets(self):
        cases = [
            (0x3F, {50: "SABM", 56: "P:1"}, 59),
            (0x2F, {50: "SABM", 56: "P:0"}, 59),
            (0x43, {50: "DISC", 56: "P:0"}, 59),
            (0x1F, {50: "DM", 56: "F:1"}, 59),
            (0x63, {50: "UA", 56: "F:0"}, 59),
            (0x97, {50: "FRMR", 56: "F:1"}, 59),
            (0x13, {50: "U??"}, 59),
            (0x0D, {50: "S??", 56: "P/F:0", 62: "NR=", 65: "0"}, 66),
            (0xB1, {50: "RR", 56: "P/F:1", 62: "NR=", 65: "5"}, 66),
            (0xE5, {50: "RNR", 56: "P/F:0", 62: "NR=", 65: "7"}, 66),
            (0x09, {50: "REJ", 56: "P/F:0", 62: "NR=", 65: "0"}, 66),
            (0xEE, {50: "INFO", 56: "P:0", 62: "NR=", 65: "7", 67: "NS=", 70: "7"}, 73),
        ]
        for control, cols, end in cases:
            with self.subTest(control=control):
                self.assertEqual(lines(2, bytes([0x23, control])),
                                 [x75_head(2, {**{48: "5"}, **cols}, end)])


# --- V.120 --------------------------------------------------------------------------

def v120_head(length, cols, end, direction="Tx"):
    return line(end, {**{0: TIME, 14: str(length), 18: "bytes", 24: "V.120    B",
                           34: "1", 36: direction, 40: "C/R="}, **cols})


HEADER_83 = [
    line(33, {16: "[ Header Octet ]"}),
    line(42, {8: "Segmentation bit  :", 28: "Required      "}),
    line(58, {8: "Error Control bit :", 28: "No error detected             "}),
    line(37, {8: "BR-break bit      :", 28: "not Break"}),
    line(43, {8: "Extension bit     :", 28: "not continued  "}),
]


class V120Tests(unittest.TestCase):
    def test_address(self):
        # The letter follows the C/R bit alone, whatever the direction.
        for a1, a2, letter, lli in [(0x00, 0x01, "C", "0"), (0xFE, 0xFF, "R", "8191"),
                                    (0x06, 0x03, "R", "129")]:
            for direction in (0, 1):
                with self.subTest(a1=a1, direction=direction):
                    first = lines(4, bytes([a1, a2, 0x7F]), direction)[0]
                    self.assertEqual(first[40:55], "C/R=" + letter + "  LLI=" + lli.ljust(4))

    def test_information_frame_with_header_83(self):
        payload = bytes([0x00, 0x01, 0x04, 0x11, 0x83, 1, 2, 3, 4, 0xAB])
        self.assertEqual(lines(4, payload), [
            v120_head(10, {44: "C", 47: "LLI=", 51: "0", 55: "INFO", 61: "P=", 63: "1",
                           65: "NR=", 68: "8", 71: "NS=", 74: "2"}, 77),
        ] + HEADER_83 + [
            line(77, {13: "5", 16: "bytes info:", 28: "0x01 ", 33: "0x02 ", 38: "0x03 ",
                      43: "0x04 ", 48: "0xAB "}),
        ])

    def test_header_04_with_control_state_90(self):
        payload = bytes([0x00, 0x01, 0x00, 0x00, 0x04, 0x90, 0x55, 0x66])
        got = lines(4, payload)
        self.assertEqual(got[1:], [
            line(33, {16: "[ Header Octet ]"}),
            line(42, {8: "Segmentation bit  :", 28: "Not Applicable"}),
            line(58, {8: "Error Control bit :", 28: "Stop bit error                "}),
            line(37, {8: "BR-break bit      :", 28: "not Break"}),
            line(43, {8: "Extension bit     :", 28: "to be continued"}),
            line(39, {16: "[ Control state Octet ]"}),
            line(45, {8: "RR bit            :", 28: "receive ready"}),
            line(42, {8: "SR bit            :", 28: "send not ready"}),
            line(38, {8: "DR bit            :", 28: "not active"}),
            line(41, {8: "Extension bit     :", 28: "not continued"}),
            # one octet less of information is counted
            line(77, {13: "2", 16: "bytes info:", 28: "0x55 ", 33: "0x66 "}),
        ])

    def test_header_fields(self):
        got = lines(4, bytes([0, 1, 0, 0, 0x4C, 0x6F]))
        self.assertEqual([g[28:].rstrip() for g in got[2:5]],
                         ["Not Applicable", "Both Stop and Parity bit error", "Break"])
        self.assertEqual([g[28:].rstrip() for g in got[7:11]],
                         ["receive not ready", "send ready", "activated", "continued"])
        got = lines(4, bytes([0, 1, 0, 0, 0x88]))
        self.assertEqual(got[3][28:].rstrip(), "Parity bit error")
        self.assertEqual(len(got), 6)   # no information line

    def test_when_unnumbered_and_supervisory_frames_have_a_header(self):
        cases = [
            (bytes([0, 1, 0x03]), 1),                      # U, 3 octets: no header
            (bytes([0, 1, 0x03, 0x83, 0x99]), 6),          # UI, 5 octets: header
            (bytes([0, 1, 0x01, 0x00]), 1),                # S, 4 octets: none
            (bytes([0, 1, 0x01, 0x00, 0x83]), 6),          # S, 5 octets: header
        ]
        for payload, count in cases:
            with self.subTest(payload=payload):
                got = lines(5, payload)
                self.assertEqual(len(got), count)
                if count > 1:
                    self.assertEqual(got[1:], HEADER_83)

    def test_frame_fields(self):
        cases = [
            (bytes([0, 1, 0x8F]), {55: "?V120 typ0"}, 67),
            (bytes([0, 1, 0xBF]), {55: "XID   P/F=", 66: "1"}, 67),
            (bytes([0, 1, 0x7F]), {55: "SABME P= 1"}, 67),
            (bytes([0, 1, 0x73]), {55: "UA    F= 1"}, 67),
            (bytes([0, 1, 0x0D, 0x01]), {61: "P/F=1 NR=0"}, 73),
            (bytes([0, 1, 0x05, 0xFE]), {55: "RNR", 61: "P/F=0 NR=127"}, 73),
            (bytes([0, 1, 0x09, 0x14]), {55: "REJ", 61: "P/F=0 NR=10"}, 73),
        ]
        for payload, cols, end in cases:
            with self.subTest(payload=payload):
                self.assertEqual(lines(4, payload),
                                 [v120_head(len(payload), {**{44: "C", 47: "LLI=", 51: "0"}, **cols}, end)])

    def test_long_information_shows_ten_octets(self):
        payload = bytes([0, 1, 0, 0, 0x80]) + bytes(256)
        self.assertEqual(len(payload), 261)
        self.assertEqual(lines(4, payload)[-1][:27], line(27, {13: "10", 16: "bytes info:"}))


# --- Q.931 --------------------------------------------------------------------------

def q931_lines(message, sapi=0):
    """The lines after the LAPD headline of a UI frame carrying `message`."""
    return lines(0, bytes([sapi << 2, 0x01, 0x03]) + bytes(message))[1:]


class Q931HeaderTests(NoElementDecoders, unittest.TestCase):
    def test_first_line_counts(self):
        # The layer-3 length less 4, whatever the call reference's length.
        for message, count in [(b"\x08\x01\x05\x05", "0"), (b"\x08\x01\x05\x05\xA1", "1"),
                               (b"\x08\x00\x05", "0"), (b"\x08\x01\x05\x05\xA1\xA1", "2"),
                               (b"\x08\x02\x00\x00\x05", "1"), (b"\x08\x03\x01\x02\x03\x05", "2"),
                               (b"\x08\x0F" + bytes(15) + b"\x05\xA1", "15")]:
            with self.subTest(message=message):
                first = q931_lines(message)[0]
                cols = {14: count, 17: "bytes Layer 3 Message"}
                if count == "1":
                    cols[21] = " "
                self.assertEqual(first, line(38, cols))

    def test_call_reference(self):
        orig, dest, setup = "Orig->  CallRef=", "Dest->  CallRef=", "SETUP      "
        cases = [
            (b"\x08\x00\x05", {11: "Dummy               ", 31: "PD=", 34: "Q.931", 42: setup}),
            (b"\x08\x01\x85\x05", {11: dest, 27: "5", 31: "PD=", 34: "Q.931", 42: setup}),
            (b"\x08\x01\x7F\x05", {11: orig, 27: "127", 31: "PD=", 34: "Q.931", 42: setup}),
            (b"\xFF\x01\x00\x05", {11: orig, 27: "0", 31: "PD=", 34: "255", 38: "?", 42: setup}),
            # Two octets: a value of up to five digits, the discriminator two
            # columns further right.
            (b"\x08\x02\x00\x00\x05", {11: orig, 27: "0", 33: "PD=", 36: "Q.931", 42: setup}),
            (b"\x08\x02\x00\x01\x05", {11: orig, 27: "1", 33: "PD=", 36: "Q.931", 42: setup}),
            (b"\x08\x02\x80\x01\x05", {11: dest, 27: "1", 33: "PD=", 36: "Q.931", 42: setup}),
            (b"\x08\x02\x12\x34\x05", {11: orig, 27: "4660", 33: "PD=", 36: "Q.931", 42: setup}),
            (b"\x08\x02\xA7\x10\x62", {11: dest, 27: "10000", 33: "PD=", 36: "Q.931",
                                        42: "FACILITY   "}),
            (b"\x08\x02\x7F\xFF\x05", {11: orig, 27: "32767", 33: "PD=", 36: "Q.931", 42: setup}),
            (b"\x08\x02\xFF\xFF\x05", {11: dest, 27: "32767", 33: "PD=", 36: "Q.931", 42: setup}),
            (b"\x09\x02\x81\x00\x05", {11: dest, 27: "256", 33: "PD=", 36: "9", 40: "?", 42: setup}),
            (b"\xFF\x02\x00\x63\x30", {11: orig, 27: "99", 33: "PD=", 36: "255", 40: "?",
                                        42: "MT=48"}),
            # Any other length: its octets are stepped over, not shown; the
            # message type is the octet after them.
            (b"\x08\x03\x05\x05\x05\x62", {11: orig, 27: "CR??", 31: "PD=", 34: "Q.931",
                                            42: "FACILITY   "}),
            (b"\x09\x03\xAA\xBB\xCC\x05", {11: orig, 27: "CR??", 31: "PD=", 34: "9", 38: "?",
                                            42: setup}),
            (b"\x08\x0F" + bytes(range(15)) + b"\x7D", {11: orig, 27: "CR??", 31: "PD=",
                                                      34: "Q.931", 42: "STATUS     "}),
            (b"\x08\xFF" + b"\x05" * 255 + b"\x5A", {11: orig, 27: "CR??", 31: "PD=",
                                                    34: "Q.931", 42: "RLS_COMPLE "}),
        ]
        for message, cols in cases:
            with self.subTest(message=message[:8]):
                got = q931_lines(message)
                self.assertEqual(got[1:], [line(53, cols)])

    def test_elements_follow_every_call_reference(self):
        unknown = [
            line(59, {9: "01110100", 18: "IE not implemented  : IE=0x74  Length=", 56: "1"}),
            line(76, {9: "********", 18: "Unknown IE content  :", 40: "0x99 "}),
        ]
        for reference in (b"\x00", b"\x01\x85", b"\x02\x80\x01", b"\x03\x74\x01\x99",
                          b"\x0F" + bytes(15), b"\xFF" + b"\x74" * 255):
            with self.subTest(crlen=reference[0]):
                text, early_ends = decode(0, b"\x00\x01\x03\x08" + reference + b"\x05\x74\x01\x99")
                self.assertEqual(text.decode("latin-1").split("\r\n")[3:-1], unknown)
                self.assertEqual(early_ends, 0)

    def test_message_types(self):
        for mt, name in [(0x21, "SUSPEND_REJ"), (0x2E, "RESUME_ACK "), (0x5A, "RLS_COMPLE "),
                         (0x00, "ESC_To_Nat."), (0x62, "FACILITY   "), (0x01, "ALERTING   "),
                         (0x75, "STATUS_ENQ."), (0x30, "MT=48      "), (0xFF, "MT=255     ")]:
            with self.subTest(mt=mt):
                self.assertEqual(q931_lines([0x08, 0x01, 0x01, mt])[1][42:53], name)


class ElementWalkTests(NoElementDecoders, unittest.TestCase):
    def walk(self, elements):
        return q931_lines(b"\x08\x01\x01\x05" + bytes(elements))[2:]

    def test_single_octet_elements(self):
        self.assertEqual(self.walk([0xA1, 0xA0, 0xC5, 0xFF]), [])
        self.assertEqual(self.walk([0x96]), [
            line(50, {4: "s", 9: "-001----", 18: "INFORMATION ELEMENT :", 40: "Code shift"}),
            line(58, {9: "----0---", 18: "Lock/Non-Lock Shift :", 40: "locking code shift"}),
            line(42, {9: "-----110", 18: "New codeset ident.  :", 40: "6"}),
        ])
        self.assertEqual(self.walk([0x9D])[1:], [
            line(62, {9: "----1---", 18: "Lock/Non-Lock Shift :", 40: "non-locking code shift"}),
            line(42, {9: "-----101", 18: "Temporary codeset id:", 40: "5"}),
        ])
        self.assertEqual(self.walk([0xBC, 0x85]), [
            line(56, {4: "s", 9: "1011----", 18: "INFORMATION ELEMENT :", 40: "Congestion level"}),
            line(43, {9: "----1100", 18: "Congest level value :", 40: "12"}),
            line(48, {4: "s", 9: "10000101", 18: "INFORMATION ELEMENT :", 40: "Reserved"}),
        ])

    def test_unknown_element_example(self):
        self.assertEqual(self.walk([0x74, 7, 1, 2, 3, 4, 5, 6, 7]), [
            line(59, {9: "01110100", 18: "IE not implemented  : IE=0x74  Length=", 56: "7"}),
            line(65, {9: "********", 18: "Unknown IE content  :", 40: "0x01 0x02 0x03 0x04 0x05 "}),
            line(76, {9: "********", 18: "Unknown IE content  :", 40: "0x06 0x07 "}),
        ])

    def test_unknown_element_rows(self):
        self.assertEqual(len(self.walk([0x7F, 0])), 1)
        self.assertEqual(len(self.walk([0x7F, 5, 1, 2, 3, 4, 5])), 2)
        self.assertEqual(self.walk([0x40, 10] + [0xEE] * 10)[-1][-5:], "0xEE ")

    def test_named_element_without_decoder(self):
        got = self.walk([0x7E, 1, 0x99, 0x74, 0])
        self.assertEqual(got, [
            line(67, {4: "1", 9: "01111110", 18: "INFORMATION ELEMENT :", 40: "User-User".ljust(27)}),
            line(48, {4: "2", 9: "00000001", 18: "IE length           :", 40: "1  byte "}),
            line(59, {9: "01110100", 18: "IE not implemented  : IE=0x74  Length=", 56: "0"}),
        ])

    def test_walk_goes_on_after_the_element_whatever_its_decoder_read(self):
        read = []

        def short_reader(t, r, ident, direction):
            read.append((r.here(), r.next(), direction))   # reads 1 of 3

        def over_reader(t, r, ident, direction):
            r.next()
            r.next()   # one beyond the element: it ends early

        base.ELEMENT_DECODERS[0x08] = short_reader
        base.ELEMENT_DECODERS[0x14] = over_reader
        got = self.walk([0x08, 3, 0x11, 0x22, 0x33, 0x14, 1, 0x44, 0xA1, 0x96])
        self.assertEqual(read, [(3, 0x11, 0)])
        self.assertEqual(got[2][40:47], "Call St")
        self.assertEqual(got[4], early(ELEMENT_ENDS))
        self.assertEqual(got[5][40:50], "Code shift")

    def test_decoder_beyond_the_record_ends_the_walk(self):
        def reader(t, r, ident, direction):
            t.put(18, "dropped")
            r.take(200)
            r.ran_out()

        base.ELEMENT_DECODERS[0x28] = reader
        text, early_ends = decode(0, bytes([0, 1, 3, 8, 1, 1, 5, 0x28, 9, 0x41, 0x74, 0]))
        got = text.decode().split("\r\n")[3:-1]
        self.assertEqual(got[2:], [early(RECORD_ENDS)])
        self.assertEqual(early_ends, 1)

    def test_element_lengths_reaching_the_end_stop_the_walk(self):
        # The unknown element's length runs beyond the message: its octets
        # are shown as far as they go, then the record ends early.
        got = self.walk([0x74, 9, 1, 2, 3, 4, 5, 6])
        self.assertEqual(got[1:], [
            line(65, {9: "********", 18: "Unknown IE content  :", 40: "0x01 0x02 0x03 0x04 0x05 "}),
            line(76, {9: "********", 18: "Unknown IE content  :", 40: "0x06 "}),
            early(),
        ])
        got = self.walk([0x74, 5, 1, 2, 3, 4, 5])
        self.assertEqual(len(got), 2)

    def test_missing_length_octet(self):
        # An identifier that is the record's last octet: only the early end,
        # counted once, for an element with a decoder, with a name only, or
        # unknown.
        before = [
            ([], []),
            ([0xA1], []),
            ([0x74, 1, 0x99], [
                line(59, {9: "01110100", 18: "IE not implemented  : IE=0x74  Length=", 56: "1"}),
                line(76, {9: "********", 18: "Unknown IE content  :", 40: "0x99 "}),
            ]),
        ]
        for decoders in ("element modules", "none"):
            if decoders == "element modules":
                base.ELEMENT_DECODERS.update(self.saved)
                self.assertIn(0x04, base.ELEMENT_DECODERS)
            else:
                base.ELEMENT_DECODERS.clear()
            for ident in (0x04, 0x00, 0x70, 0x7E, 0x74, 0x7F):
                for octets, shown in before:
                    with self.subTest(decoders=decoders, ident=ident, before=octets):
                        text, early_ends = decode(0, bytes([0x00, 0x01, 0x03, 0x08, 0x01, 0x01, 0x05]
                                                           + octets + [ident]))
                        self.assertEqual(text.decode("latin-1").split("\r\n")[3:-1], shown + [early()])
                        self.assertEqual(early_ends, 1)


# --- early ends of frames ---------------------------------------------------------------

class EarlyEndTests(NoElementDecoders, unittest.TestCase):
    def test_short_frames_keep_the_headline_up_to_the_direction(self):
        cases = [
            (0, b"", 1, 39, {24: "LAPD", 33: "D  NT "}),
            (0, b"\x00", 0, 39, {24: "LAPD", 33: "D  TE "}),
            (0, b"\x00\x01", 0, 39, {24: "LAPD", 33: "D  TE "}),
            (0, b"\x00\x01\x01", 0, 39, {24: "LAPD", 33: "D  TE "}),   # S frame
            (0, b"\x00\x01\x00", 0, 39, {24: "LAPD", 33: "D  TE "}),   # I frame
            (2, b"", 0, 40, {24: "X.75 SLP B", 34: "1", 36: "DCE:"}),
            (3, b"\x01", 1, 40, {24: "X.75 SLP B", 34: "2", 36: "DTE:"}),
            (4, b"\x01", 1, 38, {24: "V.120    B", 34: "1", 36: "Rx"}),
            (5, b"\x01\x02", 0, 38, {24: "V.120    B", 34: "2", 36: "Tx"}),
            (4, b"\x01\x02\x01", 0, 38, {24: "V.120    B", 34: "1", 36: "Tx"}),
            (4, b"\x01\x02\x00\x00", 0, 38, {24: "V.120    B", 34: "1", 36: "Tx"}),
        ]
        for rtype, payload, direction, end, cols in cases:
            with self.subTest(rtype=rtype, payload=payload):
                text, count = decode(rtype, payload, direction)
                head = line(end, {**{0: TIME, 14: str(len(payload)), 18: "bytes"}, **cols})
                if rtype == 4 and len(payload) == 4:
                    # The I frame's headline is whole; its header octet is missing.
                    self.assertEqual(text.decode().split("\r\n")[1:], [early(), ""])
                else:
                    self.assertEqual(text.decode(), head + "\r\n" + early() + "\r\n")
                self.assertEqual(count, 1)

    def test_control_state_octet_missing(self):
        got = lines(4, bytes([0, 1, 0, 0, 0x00]))
        self.assertEqual(got[-2:], [line(39, {16: "[ Control state Octet ]"}), early()])

    def test_tei_management_cut(self):
        for n in range(0, 5):
            with self.subTest(octets=n):
                got = lines(0, bytes([0xFC, 0xFF, 0x03, 0x0F, 0x02, 0x01, 0x01, 0xFF][:3 + n]))
                self.assertEqual(len(got), 1 + n + 1)
                self.assertEqual(got[-1], early())

    def test_q931_header_cut(self):
        # Cut before the message type, wherever the call reference ends:
        # the header line is dropped, the record ends early once.
        full = [0x08, 0x01, 0x85, 0x05]
        cases = [(full[:n], "0") for n in range(0, 4)] + [
            ([0x08, 0x02], "0"),
            ([0x08, 0x02, 0x80], "0"),
            ([0x08, 0x02, 0x80, 0x01], "0"),
            ([0x08, 0x03, 0x01, 0x02], "0"),
            ([0x08, 0x03, 0x01, 0x02, 0x03], "1"),
            ([0x08, 0x0F] + [0x05] * 15, "13"),
            ([0x08, 0xFF] + [0x05] * 100, "98"),
        ]
        for message, count in cases:
            with self.subTest(message=message[:6], octets=len(message)):
                text, early_ends = decode(0, bytes([0x00, 0x01, 0x03] + message))
                cols = {14: count, 17: "bytes Layer 3 Message"}
                if count == "1":
                    cols[21] = " "
                self.assertEqual(text.decode("latin-1").split("\r\n")[1:-1], [line(38, cols), early()])
                self.assertEqual(early_ends, 1)

    def test_well_formed_frames_never_end_early(self):
        for mix in ("lapd", "x75", "v120", "at"):
            with self.subTest(mix=mix):
                for seed in range(30):
                    image = capture(random.Random(seed), mix, malformed=0)
                    total = 0
                    for rec in index(image, Filter()):
                        total += record_text(rec)[1]
                    self.assertEqual(total, 0)


def records_of(mix, count):
    for seed in range(count):
        yield from index(capture(random.Random("reach:%s:%d" % (mix, seed)), mix), Filter())


def lapd_kind(payload):
    """A LAPD frame's kind and the offset of its Q.931 message (or None)."""
    c1 = payload[2]
    if not c1 & 0x01:
        return "I", 4
    if c1 & 0x03 == 0x01:
        return "S", None
    if c1 | 0x10 != 0x13:
        return "U", None
    return ("UI", 3) if payload[0] >> 2 == 0 else ("TEI", None)


def identifier_is_last(message):
    """Whether a walk over the elements of a message with a whole header
    meets an element identifier that is the message's last octet."""
    at = 3 + message[1]
    while at < len(message):
        if message[at] & 0x80:
            at += 1
        elif at == len(message) - 1:
            return True
        else:
            at += 2 + message[at + 1]
    return False


def hour_digits(time):
    return len(str((time & 0x7FFFFFFF) // 360000))


class GeneratorTests(unittest.TestCase):
    def test_mixes_reach_every_case(self):
        seen = {name: set() for name in ("frames", "N(S)", "call references", "identifier last",
                                         "DCE records", "times", "hours")}
        for rec in records_of("lapd", 150):
            seen["times"].add(rec.time & 0x7FFFFFFF)
            seen["hours"].add(hour_digits(rec.time))
            if len(rec.payload) < 3:
                continue
            kind, l3 = lapd_kind(rec.payload)
            seen["frames"].add((rec.direction, rec.payload[0] >> 1 & 1, kind))
            if kind == "I":
                seen["N(S)"].add(rec.payload[2] >> 1)
            message = rec.payload[l3:] if l3 else b""
            if len(message) < 2:
                continue
            crlen = message[1]
            whole = len(message) > 2 + crlen
            seen["call references"].add((min(crlen, 3) if crlen <= 15 else 16, whole))
            if whole and identifier_is_last(message):
                seen["identifier last"].add(kind)
        for rec in records_of("at", 150):
            if rec.direction == 1:
                seen["DCE records"].add((min(len(rec.payload), 4), rec.payload[:2] == b"\r\n"))
        top = (1 << 31) - 1
        expected = {
            "frames": {(d, cr, kind) for d in (0, 1) for cr in (0, 1)
                       for kind in ("I", "S", "U", "UI", "TEI")},
            "N(S)": set(range(128)),
            # (length, up to 3 meaning 3-15, 16 meaning more; the message
            # type there): whole and cut short within the header
            "call references": {(0, True), (1, True), (2, True), (3, True), (16, True),
                                (1, False), (2, False), (3, False)},
            "identifier last": {"I", "UI"},
            # (length, 4 meaning more; opening with CR LF)
            "DCE records": {(0, False), (1, False), (2, False), (3, False), (4, False),
                            (2, True), (3, True), (4, True)},
            "times": {0, 35999999, 36000000, 359999999, 360000000, top},
            "hours": {2, 3, 4},
        }
        for name, cases in expected.items():
            with self.subTest(name):
                self.assertEqual(cases - seen[name], set())

    def test_captures_are_whole_and_reproducible(self):
        for mix in ("lapd", "x75", "v120", "at", "all"):
            with self.subTest(mix=mix):
                a = capture(random.Random("g:" + mix), mix)
                self.assertEqual(a, capture(random.Random("g:" + mix), mix))
                self.assertEqual(len(a), 8200)
                ring = Ring(a)
                starts = ring.starts()
                self.assertTrue(1 <= len(starts) <= 41)
                # The chain ends exactly on the tail, or at a length of 0.
                last = starts[-1]
                length = ring.word(last) & 0x1FFF
                self.assertTrue(length == 0 or
                                (last + 6 + length + (length & 1)) % 8192 == ring.tail)
                self.assertLess(len(saved_text(a)), 60000)

    def test_dte_dce_escape_is_shown_as_two_characters(self):
        """AT text with ESC bytes: each is "^[" in the text, never a byte
        that the view or the saver would take for a record mark."""
        seen = False
        for seed in range(50):
            image = capture(random.Random(seed), "at")
            seen = seen or any(0x1B in rec.payload for rec in index(image, Filter()))
            self.assertNotIn(0x1B, saved_text(image))
        self.assertTrue(seen, "the generator sends ESC bytes")

    def test_mixes_are_known(self):
        self.assertIn("ie1", MIXES)
        with self.assertRaises(ValueError):
            capture(random.Random(1), "q933")


class EndsEarlyContractTests(unittest.TestCase):
    def test_bound_keeps_the_record_text_beyond_the_record(self):
        r = base.Reader(bytes([1, 2, 3]))
        with r.bound(10):
            r.next()
            r.next()
            with self.assertRaises(EndsEarly) as e:
                r.next()
            self.assertEqual(e.exception.text, RECORD_ENDS)
        # An element whose own length ends with the record: its length ran out.
        with r.bound(1):
            with self.assertRaises(EndsEarly) as e:
                r.next()
            self.assertEqual(e.exception.text, ELEMENT_ENDS)
        r.pos = 0
        with r.bound(2):
            r.next()
            with self.assertRaises(EndsEarly) as e:
                r.next()
            self.assertEqual(e.exception.text, ELEMENT_ENDS)


if __name__ == "__main__":
    unittest.main()
