"""Unit tests of the reference call list: the values read from a message,
the AT dialogue, the grouping of messages into calls and the values of a
call, and the CSV.

Run from tests/reference: python3 -m unittest test_calls
"""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kovref import readings  # noqa: E402
from kovref.at_dialogue import (ANSWER, COMMAND, DIAL, FINAL, HANG_UP, RING,  # noqa: E402
                                adapter_kind, lines_of, terminal_kind)
from kovref.call_messages import Cause, Channel, message_of  # noqa: E402
from kovref.calls import CSV_HEADER, calls_of, csv_field, csv_text, row, runs_past_tail  # noqa: E402
from kovref.capture import Record  # noqa: E402
from kovref.generate import build  # noqa: E402

FIELDS = CSV_HEADER.split(",")

SETUP, ALERTING, CALL_PROC, CONNECT, CONNECT_ACK = 0x05, 0x01, 0x02, 0x07, 0x0F
DISC, REL, RC, RESTART, STATUS, INFO = 0x45, 0x4D, 0x5A, 0x46, 0x7D, 0x7B

BC_UDI = "04 02 88 90"
B1, B2, ANY = "18 01 89", "18 01 8A", "18 01 83"


def octets(text):
    return bytes.fromhex(text.replace(" ", ""))


def lapd_record(payload_hex, direction=0, time=0, rtype=0):
    payload = octets(payload_hex)
    return Record(0, 0, rtype, len(payload), direction, direction << 31 | time, payload)


def cause(value, location=0):
    return "08 02 %02X %02X" % (0x80 | location, 0x80 | value)


def number(ident, digits):
    return "%02X %02X 81 %s" % (ident, len(digits) + 1, digits.encode().hex())


def called(digits):
    return number(0x70, digits)


def msg(t, direction, ref, mtype, *elements, tei=64, net=False, length=1, ui=False):
    """A D-channel record with a Q.931 message of the call reference `ref`
    chosen by the network (`net`) or the terminal; `direction` 1 from the
    network."""
    flag = 0 if bool(direction) == net else 1
    if length == 1:
        cr = [flag << 7 | ref]
    else:
        cr = [flag << 7 | ref >> 8, ref & 0xFF]
    control = [0x03] if ui else [0x00, 0x00]
    head = bytes([direction << 1, tei << 1 | 1] + control + [0x08, length] + cr + [mtype])
    return (0, direction, t, head + b"".join(octets(e) for e in elements))


def restart(t, *elements):
    return (0, 1, t, octets("02 81 00 00 08 01 00 46") + b"".join(octets(e) for e in elements))


def at(t, direction, text):
    return (1, direction, t, text.encode("latin-1"))


def b(t, rtype, direction, payload_hex):
    return (rtype, direction, t, octets(payload_hex))


def in_sequence(records):
    """The records with the N(S) of their LAPD I frames counted up per TEI
    and way, as a link in order sends them."""
    sent = {}
    out = []
    for rtype, direction, t, payload in records:
        if rtype == 0 and len(payload) > 3 and payload[2] & 0x01 == 0:
            way = (payload[0] >> 2, payload[1] >> 1, direction)
            ns = sent.get(way, 0)
            sent[way] = (ns + 1) % 128
            payload = payload[:2] + bytes([ns << 1]) + payload[3:]
        out.append((rtype, direction, t, payload))
    return out


def image_of(records, head=0, numbered=True):
    if numbered:
        records = in_sequence(records)
    return build(random.Random(0), [(r, d, d << 31 | t, p) for r, d, t, p in records], head)


def rows(records, given=(), numbered=True):
    calls, recs = calls_of(image_of(records, numbered=numbered), frozenset(given))
    out = []
    for call in calls:
        values = row("c.kov", call, recs)
        out.append({k: v.decode("latin-1") if isinstance(v, bytes) else v
                    for k, v in zip(FIELDS, values)})
    return out


def pick(row_values, expected):
    return {k: row_values[k] for k in expected}


OUTGOING_SETUP = msg(100, 0, 1, SETUP, BC_UDI, ANY, called("555"))


class MessageTests(unittest.TestCase):
    def test_frames_that_carry_a_message(self):
        for payload, expected in [
            # I frame: the message after two control octets
            ("00 81 00 00 08 01 05 05", (64, 1, 0, 5, SETUP)),
            # UI frame, with and without the P bit
            ("02 FF 03 08 01 85 05", (127, 1, 1, 5, SETUP)),
            ("02 FF 13 08 01 85 05", (127, 1, 1, 5, SETUP)),
            # a reference of two octets: flag and 15 bits
            ("00 81 00 00 08 02 FF FF 5A", (64, 2, 1, 0x7FFF, RC)),
            ("00 81 00 00 08 02 01 00 5A", (64, 2, 0, 0x100, RC)),
            # the global reference is a reference
            ("00 81 00 00 08 01 80 46", (64, 1, 1, 0, RESTART)),
            # the address extension bits carry no SAPI or TEI bits
            ("01 80 00 00 08 01 01 05", (64, 1, 0, 1, SETUP)),
        ]:
            with self.subTest(payload=payload):
                m = message_of(lapd_record(payload))
                self.assertEqual((m.tei, m.ref_length, m.flag, m.ref, m.mtype), expected)

    def test_frames_without_a_call_message(self):
        for payload in [
            "40 81 00 00 08 01 05 05",      # SAPI 16
            "00 81 01 00 08 01 05 05",      # supervisory
            "00 81 7F",                     # SABME
            "02 FF 53 08 01 05 05",         # DISC, not UI
            "00 81 00 00 09 01 05 05",      # another discriminator
            "00 81 00 00 08 00 05",         # dummy reference
            "00 81 00 00 08 03 00 00 05 05",  # a reference of three octets
            "00 81 00 00 08 02 00 05",      # the message type is cut off
            "00 81 00",                     # no control octet 2
        ]:
            with self.subTest(payload=payload):
                self.assertIsNone(message_of(lapd_record(payload)))

    def test_side_that_chose_the_reference(self):
        # flag 0 from the side that chose it
        for direction, flag, network_chose in [(0, 0, False), (1, 1, False), (1, 0, True), (0, 1, True)]:
            with self.subTest(direction=direction, flag=flag):
                m = message_of(lapd_record("00 81 00 00 08 01 %02X 01" % (flag << 7 | 3), direction))
                self.assertEqual(m.network_chose_reference, network_chose)

    def test_element_values(self):
        for elements, attribute, expected in [
            (called("123"), "called", b"123"),
            ("70 05 01 80 31 32 33", "called", b"123"),        # octet 3a
            ("70 01 81", "called", None),                      # no digit: no number
            ("70 01 01", "called", None),                       # octet 3a missing
            ("70 00", "called", None),
            ("70 06 81 31 0A 2C 22 32", "called", b'1\n,"2'),   # as recorded
            ("70 09 81 31 32 33", "called", b"123"),            # cut by the record
            (number(0x6C, "77"), "calling", b"77"),
            ("04 02 88 90", "bearer", 0x08),
            ("04 01 80", "bearer", 0x00),
            ("04 00", "bearer", None),
            ("7C 02 88 90", "bearer", None),                    # low layer compatibility
            ("08 02 82 91", "cause", Cause(2, 17)),
            ("08 03 02 84 A2", "cause", Cause(2, 34)),          # octet 3a
            ("08 02 02 84", "cause", None),                     # 3a, no value
            ("08 01 80", "cause", None),
            ("79 01 87", "restart_class", 7),
            ("79 01 80", "restart_class", 0),
            # single-octet elements are stepped over
            ("A1 96 " + called("9"), "called", b"9"),
            # the first occurrence that holds the value counts
            (called("1") + " " + called("2"), "called", b"1"),
        ]:
            with self.subTest(elements=elements):
                m = message_of(lapd_record("00 81 00 00 08 01 01 45 " + elements))
                self.assertEqual(getattr(m, attribute), expected)

    def test_first_occurrence_that_holds_the_value(self):
        """Settled: an occurrence too short for its value does not count; a
        number holds one when it has a digit. The first reading kept none."""
        for elements, attribute, settled, first_reading in [
            ("08 01 80 " + cause(16), "cause", Cause(0, 16), None),
            ("70 00 " + called("2"), "called", b"2", None),
            ("70 01 01 " + called("2"), "called", b"2", None),
        ]:
            with self.subTest(elements=elements):
                record = lapd_record("00 81 00 00 08 01 01 45 " + elements)
                self.assertEqual(getattr(message_of(record), attribute), settled)
                self.assertEqual(getattr(message_of(record, ()), attribute), first_reading)

    def test_channel(self):
        for contents, words, names, b_channel in [
            ("80", "none", False, None),
            ("89", "B1", True, 1),
            ("82", "B2", True, 2),
            ("83", "any", False, None),
            ("8D", "D", True, 1),
            # primary rate: the channel number after octet 3.2 by number
            ("A9 83 8C", "ch 12", True, None),
            ("A9 93 8C", "none", False, None),          # slot map
            ("AB 83", "any", False, None),              # no number
            ("A9 83", "none", False, None),
            # with the interface identifier (octet 3.1): octet 3.2 follows
            # only when its bit 8 is 0, as the decoded text numbers them
            ("E9 03 83 85", "ch 5", True, None),
            ("E9 83 83 85", "none", False, None),
        ]:
            with self.subTest(contents=contents):
                body = octets(contents)
                m = message_of(lapd_record("00 81 00 00 08 01 01 02 18 %02X %s" % (len(body), contents)))
                self.assertIsInstance(m.channel, Channel)
                self.assertEqual((m.channel.words(), m.channel.names_channel(), m.channel.b_channel()),
                                 (words, names, b_channel))


class AtDialogueTests(unittest.TestCase):
    def test_lines(self):
        self.assertEqual(lines_of(b"\r\n OK\t\r\n\r\nRING\n\rAT D1\r"), [b"OK", b"RING", b"AT D1"])
        self.assertEqual(lines_of(b"\r\n \t\r\n"), [])

    def test_terminal_lines(self):
        for line, kind in [(b"ATD123", DIAL), (b"atdt5", DIAL), (b"AT D1", DIAL), (b"ATA", ANSWER),
                           (b"ata0", ANSWER), (b"ATA;", ANSWER), (b"ATAB", COMMAND), (b"ATH", HANG_UP),
                           (b"ATZ", COMMAND), (b"AT", COMMAND), (b"AT\tD1", COMMAND),
                           (b"hello", None), (b"A", None)]:
            with self.subTest(line=line):
                self.assertEqual(terminal_kind(line), kind)

    def test_adapter_lines(self):
        for line, expected in [(b"OK", (FINAL, b"OK")), (b"0", (FINAL, b"OK")), (b"ok", (FINAL, b"ok")),
                               (b"CONNECT", (FINAL, b"CONNECT")), (b"1", (FINAL, b"CONNECT")),
                               (b"CONNECT 64000/V120", (FINAL, b"CONNECT 64000/V120")),
                               (b"CONNECT\t64000", (None, b"")), (b"CONNECTED", (None, b"")),
                               (b"3", (FINAL, b"NO CARRIER")), (b"4", (FINAL, b"ERROR")),
                               (b"6", (FINAL, b"NO DIALTONE")), (b"7", (FINAL, b"BUSY")),
                               (b"8", (FINAL, b"NO ANSWER")), (b"5", (None, b"")),
                               (b"NO  CARRIER", (None, b"")), (b"RING", (RING, b"")), (b"2", (RING, b"")),
                               (b"RINGING", (None, b""))]:
            with self.subTest(line=line):
                self.assertEqual(adapter_kind(line), expected)


class CallTests(unittest.TestCase):
    def check(self, records, expected_rows, given=()):
        got = rows(records, given)
        self.assertEqual(len(got), len(expected_rows), got)
        for values, expected in zip(got, expected_rows):
            self.assertEqual(pick(values, expected), expected)

    def test_outcomes(self):
        def cleared(direction, value, *more):
            return [OUTGOING_SETUP, msg(110, 1, 1, CALL_PROC, B1), *more,
                    msg(200, direction, 1, DISC, *([cause(value)] if value is not None else [])),
                    msg(210, 1 - direction, 1, REL), msg(220, direction, 1, RC)]

        for name, records, expected in [
            ("busy", cleared(1, 17), {"outcome": "busy", "cause_value": "17", "cleared_by": "network"}),
            ("no answer", cleared(1, 19), {"outcome": "no answer"}),
            ("calling side clears", cleared(0, 16), {"outcome": "no answer", "cleared_by": "terminal"}),
            ("called side clears", cleared(1, 16), {"outcome": "rejected", "cause": "normal call clearing"}),
            ("rejected", cleared(1, 88), {"outcome": "rejected", "location": "user"}),
            ("other cause", cleared(1, 34), {"outcome": "failed"}),
            ("no cause", cleared(1, None), {"outcome": "failed", "cause_value": "", "cause": ""}),
            ("answered", cleared(1, 17, msg(150, 1, 1, CONNECT)), {"outcome": "answered"}),
            ("open", [OUTGOING_SETUP, msg(110, 1, 1, ALERTING)], {"outcome": "open", "cleared_by": ""}),
            # an incoming call: the network is the calling side
            ("caller gives up", [msg(100, 1, 9, SETUP, net=True, tei=127, ui=True),
                                 msg(300, 1, 9, DISC, cause(16, 2), net=True)],
             {"direction": "in", "outcome": "no answer", "location": "public network serving local user",
              "notes": "no RELEASE COMPLETE"}),
        ]:
            with self.subTest(name):
                self.check(records, [expected])

    def test_cause_from_the_first_clearing_that_has_one(self):
        self.check([OUTGOING_SETUP, msg(110, 1, 1, STATUS, cause(30)), msg(200, 1, 1, DISC),
                    msg(210, 0, 1, REL, cause(17)), msg(220, 1, 1, RC, cause(16))],
                   [{"cause_value": "17", "cleared_by": "network", "outcome": "busy"}])

    def test_times(self):
        for name, records, expected in [
            ("connected until the first clearing",
             [OUTGOING_SETUP, msg(350, 1, 1, CONNECT), msg(1000, 0, 1, DISC), msg(1500, 1, 1, REL)],
             {"start": "1.00", "setup_time": "2.50", "duration": "6.50"}),
            ("until the last record", [OUTGOING_SETUP, msg(350, 1, 1, CONNECT), at(900, 1, "x")],
             {"setup_time": "2.50", "duration": "5.50", "notes": "still open when the capture ends"}),
            ("the clock going back", [OUTGOING_SETUP, msg(50, 1, 1, CONNECT), msg(40, 0, 1, RC)],
             {"setup_time": "0.00", "duration": "0.00"}),
            ("no SETUP", [msg(500, 1, 1, CONNECT), msg(700, 0, 1, RC)],
             {"start": "5.00", "setup_time": "", "duration": "2.00",
              "notes": "no SETUP: began before the capture"}),
            ("the dialling command first", [at(20, 0, "ATD555\r"), OUTGOING_SETUP],
             {"start": "0.20", "at_command": "ATD555", "setup_time": "", "duration": ""}),
        ]:
            with self.subTest(name):
                self.check(records, [expected])

    def test_grouping(self):
        for name, records, expected in [
            ("a reference used again after the release",
             [OUTGOING_SETUP, msg(110, 1, 1, RC, cause(17)), msg(200, 0, 1, SETUP, called("6")),
              msg(210, 1, 1, STATUS)],
             [{"called": "555", "notes": ""}, {"called": "6", "notes": "still open when the capture ends"}]),
            ("a message after the release",
             [OUTGOING_SETUP, msg(110, 1, 1, RC, cause(17)), msg(200, 1, 1, STATUS, cause(101))],
             [{"outcome": "busy", "notes": "messages after RELEASE COMPLETE"}]),
            ("a SETUP again before any answer",
             [OUTGOING_SETUP, msg(500, 0, 1, SETUP, called("555")), msg(900, 0, 1, RC, cause(102))],
             [{"notes": "SETUP sent 2 times", "cause_value": "102"}]),
            ("a SETUP after the call progressed",
             [OUTGOING_SETUP, msg(110, 1, 1, CALL_PROC), msg(500, 0, 1, SETUP, called("7"))],
             [{"notes": "no RELEASE COMPLETE", "outcome": "open"}, {"called": "7"}]),
            ("the same value chosen by each side",
             [OUTGOING_SETUP, msg(120, 1, 1, SETUP, net=True, tei=127, ui=True)],
             [{"reference_side": "terminal"}, {"reference_side": "network", "tei": "127"}]),
            ("one octet and two octets",
             [OUTGOING_SETUP, msg(120, 0, 1, SETUP, length=2)],
             [{"call_reference": "1"}, {"call_reference": "1"}]),
            ("another TEI is another call",
             [OUTGOING_SETUP, msg(120, 1, 1, CALL_PROC, tei=65)],
             [{"tei": "64"}, {"tei": "65", "notes": "no SETUP: began before the capture; "
                                                    "still open when the capture ends"}]),
            ("global and dummy references belong to no call",
             [msg(100, 1, 0, STATUS, cause(30)), (0, 0, 110, octets("00 81 00 00 08 00 62"))], []),
        ]:
            with self.subTest(name):
                self.check(records, expected)

    def test_frames_sent_again_bring_no_message(self):
        def with_ns(record, ns):
            rtype, direction, t, payload = record
            return rtype, direction, t, payload[:2] + bytes([ns << 1]) + payload[3:]

        setup = with_ns(OUTGOING_SETUP, 0)
        for name, records, expected in [
            ("a SETUP sent again is one SETUP",
             [setup, with_ns(msg(150, 0, 1, SETUP, called("555")), 0), with_ns(msg(160, 1, 1, CALL_PROC), 0)],
             [{"notes": "still open when the capture ends"}]),
            ("a RELEASE COMPLETE sent again is no message after it",
             [setup, with_ns(msg(110, 1, 1, RC, cause(17)), 0), with_ns(msg(120, 1, 1, RC, cause(17)), 0)],
             [{"outcome": "busy", "notes": ""}]),
            ("a frame behind the expected N(S)",
             [setup, with_ns(msg(110, 0, 1, INFO), 1), with_ns(msg(120, 0, 1, SETUP), 0)],
             [{"notes": "still open when the capture ends"}]),
            ("N(S) 0 after the link was set up anew is new",
             [setup, (0, 0, 110, octets("00 81 7F")), (0, 1, 111, octets("00 81 73")),
              with_ns(msg(120, 0, 1, RC, cause(16)), 0)],
             [{"outcome": "no answer", "notes": ""}]),
            ("another TEI counts on its own",
             [setup, with_ns(msg(120, 0, 1, SETUP, tei=65), 0)],
             [{"tei": "64"}, {"tei": "65"}]),
        ]:
            with self.subTest(name):
                got = rows(records, numbered=False)
                self.assertEqual([pick(v, e) for v, e in zip(got, expected)], expected)
                self.assertEqual(len(got), len(expected))

    def test_call_on_tei_127_without_its_setup(self):
        records = [msg(100, 0, 9, INFO, net=True, tei=127, ui=True), msg(200, 0, 9, CONNECT, net=True, tei=65)]
        self.check(records, [{"tei": "127"}, {"tei": "65"}])
        self.check(records, [{"tei": "127", "outcome": "answered"}], {readings.ANY_CALL_ON_TEI_127})

    def test_offered_to_every_terminal(self):
        def offered(*more):
            return [msg(100, 1, 9, SETUP, BC_UDI, B2, net=True, tei=127, ui=True),
                    msg(110, 0, 9, ALERTING, net=True, tei=64), msg(112, 0, 9, ALERTING, net=True, tei=65),
                    *more]

        for name, records, expected in [
            ("the winner clears, the loser is released first",
             offered(msg(200, 0, 9, CONNECT, net=True, tei=65), msg(205, 1, 9, CONNECT_ACK, net=True, tei=65),
                     msg(210, 1, 9, REL, cause(26, 2), net=True, tei=64), msg(215, 0, 9, RC, net=True, tei=64),
                     msg(900, 0, 9, DISC, cause(16), net=True, tei=65), msg(905, 1, 9, REL, net=True, tei=65),
                     msg(910, 0, 9, RC, net=True, tei=65)),
             {"outcome": "answered", "cause_value": "16", "cleared_by": "terminal", "duration": "7.00",
              "tei": "127", "notes": ""}),
            ("the winner clears while another still rings",
             offered(msg(200, 0, 9, CONNECT, net=True, tei=65), msg(300, 0, 9, DISC, cause(16), net=True, tei=65)),
             {"outcome": "answered", "cleared_by": "terminal", "duration": "1.00",
              "notes": "no RELEASE COMPLETE"}),
            ("one rejects while another rings",
             offered(msg(200, 0, 9, RC, cause(88), net=True, tei=64), msg(300, 1, 9, DISC, cause(16, 2),
                                                                              net=True, tei=65)),
             {"outcome": "no answer", "cause_value": "16", "cleared_by": "network"}),
            ("the last ringing one rejects",
             offered(msg(200, 0, 9, RC, cause(88), net=True, tei=64), msg(300, 0, 9, RC, cause(21), net=True,
                                                                          tei=65)),
             {"outcome": "rejected", "cause_value": "21", "notes": ""}),
        ]:
            with self.subTest(name):
                self.check(records, [expected])

    def test_channel(self):
        for name, records, expected in [
            ("named by the network", [OUTGOING_SETUP, msg(110, 1, 1, CALL_PROC, B2)], "B2"),
            ("a named channel wins over any", [msg(100, 0, 1, SETUP, B1), msg(110, 1, 1, CALL_PROC, ANY)], "B1"),
            ("a later named one replaces it", [msg(100, 0, 1, SETUP, B1), msg(110, 1, 1, CALL_PROC, B2)], "B2"),
            ("any after none", [msg(100, 0, 1, SETUP, "18 01 80"), msg(110, 1, 1, CALL_PROC, ANY)], "any"),
            ("the CONNECT's only when it names one",
             [msg(100, 0, 1, SETUP, B1), msg(110, 1, 1, CONNECT, ANY)], "B1"),
            ("the CONNECT's named one", [msg(100, 0, 1, SETUP, B1), msg(110, 1, 1, CONNECT, B2)], "B2"),
            ("nothing after the CONNECT",
             [msg(100, 0, 1, SETUP, B1), msg(110, 1, 1, CONNECT), msg(120, 1, 1, INFO, B2)], "B1"),
            ("none named", [OUTGOING_SETUP[:3] + (octets("00 81 00 00 08 01 01 05"),)], ""),
        ]:
            with self.subTest(name):
                self.check(records, [{"channel": expected}])

    def test_restart(self):
        b1_call = [msg(100, 0, 1, SETUP, BC_UDI), msg(110, 1, 1, CALL_PROC, B1), msg(120, 1, 1, CONNECT)]
        b2_call = [msg(130, 0, 2, SETUP, BC_UDI), msg(140, 1, 2, CALL_PROC, B2)]
        ended = {"notes": "ended by RESTART", "cleared_by": "network"}
        still = {"notes": "still open when the capture ends"}
        for name, restart_record, expected in [
            ("of channel B1", restart(500, B1, "79 01 80"), [dict(ended, outcome="answered", duration="3.80"),
                                                            still]),
            ("of channel B2", restart(500, B2, "79 01 80"), [still, dict(ended, outcome="failed")]),
            ("of no channel", restart(500, "79 01 80"), [still, still]),
            ("of the interface", restart(500, "79 01 87"), [ended, ended]),
            ("without an indicator", restart(500), [ended, ended]),
        ]:
            with self.subTest(name):
                self.check(b1_call + b2_call + [restart_record, at(600, 1, "x")], expected)

    def test_traffic(self):
        records = [OUTGOING_SETUP, msg(110, 1, 1, CALL_PROC, B1),
                   b(115, 2, 0, "03 3F"),                      # before the CONNECT
                   msg(120, 1, 1, CONNECT),
                   b(130, 2, 0, "03 3F"), b(131, 2, 1, "03 73"), b(140, 4, 1, "08 01 00 00 83 41 42"),
                   b(141, 3, 0, "03 00 41"),                   # the other channel
                   b(150, 2, 0, "03 00 41 42 43"),
                   msg(200, 0, 1, DISC, cause(16)),
                   b(210, 2, 0, "03 53"),                      # after the clearing
                   msg(220, 1, 1, REL)]
        self.check(records, [{"b_protocol": "X.75+V.120", "frames_sent": "2", "bytes_sent": "7",
                              "frames_received": "2", "bytes_received": "9"}])
        # without a clearing, up to the capture's last record, that one included
        self.check(records[:9], [{"frames_sent": "2", "bytes_sent": "7", "frames_received": "2"}])

    def test_at_pairing(self):
        for name, records, expected in [
            ("the last dialling command before the SETUP",
             [at(10, 0, "ATD111\r"), at(20, 0, "ATD555\r"), OUTGOING_SETUP, at(300, 1, "\r\nBUSY\r\n")],
             [{"at_command": "ATD555", "at_result": "BUSY"}]),
            ("none across a final result",
             [at(10, 0, "ATD555\r"), at(20, 1, "\r\nNO CARRIER\r\n"), OUTGOING_SETUP],
             [{"at_command": "", "at_result": ""}]),
            ("each command and result once",
             [at(10, 0, "ATD555\r"), OUTGOING_SETUP, msg(120, 0, 2, SETUP), at(300, 1, "3\r")],
             [{"at_command": "ATD555", "at_result": "NO CARRIER"}, {"at_command": ""}]),
            ("the first answer after the SETUP",
             [at(10, 0, "ATA\r"), msg(100, 1, 9, SETUP, net=True, tei=127, ui=True),
              at(110, 1, "\r\nRING\r\n"), at(120, 0, "ATA\r"), at(125, 0, "ATA\r"),
              msg(130, 0, 9, CONNECT, net=True), at(140, 1, "\r\nOK\r\nCONNECT 64000\r\n")],
             [{"at_command": "ATA", "at_result": "OK", "start": "1.00"}]),
            ("no answer after the call's last message",
             [msg(100, 1, 9, SETUP, net=True, tei=127, ui=True), at(120, 0, "ATA\r")],
             [{"at_command": ""}]),
            ("no command without a SETUP",
             [at(10, 0, "ATD555\r"), msg(100, 1, 1, CONNECT), at(300, 1, "\r\nCONNECT\r\n")],
             [{"at_command": ""}]),
        ]:
            with self.subTest(name):
                self.check(records, expected)


class CsvTests(unittest.TestCase):
    def test_fields_quoted(self):
        for value, expected in [("B1", b"B1"), (b"1,2", b'"1,2"'), (b'a"b', b'"a""b"'),
                                (b"a\nb", b'"a\nb"'), (b"a\rb", b'"a\rb"'), ("", b"")]:
            with self.subTest(value=value):
                self.assertEqual(csv_field(value), expected)

    def test_a_whole_row(self):
        image = image_of([at(9000, 0, "ATD5551234\r"),
                          msg(9010, 0, 1, SETUP, BC_UDI, ANY, called("5551234")),
                          msg(9020, 1, 1, CALL_PROC, B1), msg(9100, 1, 1, CONNECT),
                          at(9110, 1, "\r\nCONNECT 64000\r\n"),
                          msg(9500, 0, 1, DISC, cause(16)), msg(9510, 1, 1, REL), msg(9520, 0, 1, RC)])
        self.assertEqual(csv_text([("a,b.kov", image)]), (
            CSV_HEADER + "\n"
            '"a,b.kov",1,90.00,out,5551234,,unrestricted digital,B1,0.90,4.00,answered,16,'
            "normal call clearing,user,terminal,,0,0,0,0,ATD5551234,CONNECT 64000,64,1,terminal,\n").encode())

    def test_bearer_words(self):
        for contents, words in [("80 90", "speech"), ("90 90", "3.1 kHz audio"), ("89 90", "restricted digital"),
                                ("91 90", "7 kHz audio"), ("98 90", "video"), ("8B 90", "capability 0x0B"),
                                ("9E 90", "capability 0x1E")]:
            with self.subTest(contents=contents):
                [values] = rows([msg(100, 0, 1, SETUP, "04 02 " + contents)])
                self.assertEqual(values["bearer"], words)

    def test_a_record_past_the_tail(self):
        image = bytearray(image_of([OUTGOING_SETUP, at(200, 1, "\r\nOK\r\n")]))
        self.assertFalse(runs_past_tail(bytes(image)))
        tail = int.from_bytes(image[8198:8200], "big")
        image[8198:8200] = (tail - 3).to_bytes(2, "big")
        self.assertTrue(runs_past_tail(bytes(image)))


if __name__ == "__main__":
    unittest.main()
