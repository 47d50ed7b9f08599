"""Unit tests of the reference problem list: where a problem is, each kind
of problem and its line, the order of the list, the CSV, and what each
other reading of an open point changes.

Run from tests/reference: python3 -m unittest test_problems
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kovref import problem_readings as pr  # noqa: E402
from kovref.capture import Record  # noqa: E402
from kovref.problems import CSV_HEADER, csv_text, problems_of, where_of  # noqa: E402
from test_calls import (ALERTING, B1, BC_UDI, CALL_PROC, CONNECT, CONNECT_ACK, DISC, INFO, RC, REL,  # noqa: E402
                        SETUP, STATUS, at, called, cause, image_of, msg, octets)

SETUP_ACK, PROGRESS = 0x0D, 0x03


def d(t, direction, payload_hex):
    return (0, direction, t, octets(payload_hex))


def b(t, rtype, direction, payload_hex):
    return (rtype, direction, t, octets(payload_hex))


def listed(records, readings=(), numbered=True):
    """(record, where, kind, call, line) of each problem, in the list's
    order; the record counted from 1."""
    return [(p.record.number + 1, p.where, p.kind, p.call,
             p.text.decode("latin-1") if isinstance(p.text, bytes) else p.text)
            for p in problems_of(image_of(records, numbered=numbered), frozenset(readings))]


def lines(records, readings=(), numbered=True):
    return [p[4] for p in listed(records, readings, numbered)]


OUT_SETUP = msg(100, 0, 1, SETUP, BC_UDI, called("555"))
LINK_UP = [d(10, 0, "00 81 7F"), d(11, 1, "00 81 73")]


def i_frame(t, direction, ns, tei=64, sapi=0, info="09 01 05 7B"):
    """An I frame; by default its layer 3 is no Q.931 message."""
    return d(t, direction, "%02X %02X %02X 00 %s" % (sapi << 2 | direction << 1, tei << 1 | 1, ns << 1, info))


class WhereTests(unittest.TestCase):
    def test_where(self):
        def record(rtype, direction, payload_hex):
            payload = octets(payload_hex)
            return Record(0, 0, rtype, len(payload), direction, 0, payload)

        for rtype, direction, payload, call, expected in [
            (0, 0, "00 81 7F", 3, "call 3"),
            (0, 0, "00 81 7F", None, "D 64 TE"),
            (0, 1, "02 FF 03", None, "D 127 NT"),
            (0, 1, "02", None, "D NT"),
            (0, 0, "", None, "D TE"),
            (1, 0, "41", None, "AT"),
            (1, 1, "41", 2, "AT"),
            (2, 0, "03 3F", None, "B1 Tx"),
            (3, 1, "03 3F", 4, "B2 Rx"),
            (4, 1, "08 01 7F", None, "B1 Rx"),
            (5, 0, "08 01 7F", None, "B2 Tx"),
            (6, 0, "00", None, "type 6"),
        ]:
            with self.subTest(rtype=rtype, payload=payload, call=call):
                self.assertEqual(where_of(record(rtype, direction, payload), call), expected)


class LinkProblemTests(unittest.TestCase):
    def test_data_links(self):
        for name, records, expected in [
            ("a gap of one", [i_frame(100, 0, 1), i_frame(110, 0, 3)],
             [(2, "D 64 TE", "sequence gap", None, "N(S) 3, expected 2: 1 frame missing")]),
            ("a gap of several", [i_frame(100, 1, 1), i_frame(110, 1, 5)],
             [(2, "D 64 NT", "sequence gap", None, "N(S) 5, expected 2: 3 frames missing")]),
            ("a frame sent again", [i_frame(100, 0, 1), i_frame(110, 0, 1)],
             [(2, "D 64 TE", "frame sent again", None, "N(S) 1 again (expected 2): frame sent again")]),
            ("REJ", [d(100, 1, "02 81 09 0A")],
             [(1, "D 64 NT", "REJ", None, "REJ: frames from N(R) 5 asked for again")]),
            ("RNR", [d(100, 0, "02 81 05 0A")], [(1, "D 64 TE", "RNR", None, "RNR: the receiver cannot take frames")]),
            ("DM", [d(100, 1, "00 81 1F")], [(1, "D 64 NT", "DM", None, "DM: the other side's link is not set up")]),
            ("FRMR", [d(100, 1, "00 81 97 00 00 00 00 00")],
             [(1, "D 64 NT", "FRMR", None, "FRMR: a frame was refused (protocol error)")]),
            ("RR is none", [d(100, 1, "02 81 01 0A")], []),
            ("a reset", LINK_UP + [d(100, 0, "00 81 7F")],
             [(3, "D 64 TE", "link reset", None, "SABME on a link already set up: the link was reset")]),
            ("X.75", [b(100, 2, 0, "03 3F"), b(101, 2, 1, "03 73"), b(102, 2, 1, "01 00 41"),
                      b(103, 2, 1, "01 04 41"), b(104, 2, 0, "03 3F"), b(105, 2, 1, "01 09")],
             [(4, "B1 Rx", "sequence gap", None, "N(S) 2, expected 1: 1 frame missing"),
              (5, "B1 Tx", "link reset", None, "SABM on a link already set up: the link was reset"),
              (6, "B1 Rx", "REJ", None, "REJ: frames from N(R) 0 asked for again")]),
            ("V.120", [b(100, 5, 1, "08 01 00 00 83"), b(101, 5, 1, "08 01 00 00 83"), b(102, 5, 0, "08 01 1F")],
             [(2, "B2 Rx", "frame sent again", None, "N(S) 0 again (expected 1): frame sent again"),
              (3, "B2 Tx", "DM", None, "DM: the other side's link is not set up")]),
        ]:
            with self.subTest(name):
                self.assertEqual(listed(records, numbered=False), expected)

    def test_on_a_record_of_a_call(self):
        """A frame that carries a message of a call is where the call is."""
        records = [i_frame(90, 0, 5, info="08 01 01 7B"), d(100, 0, "00 81 0E 00 08 01 01 05 04 02 88 90")]
        self.assertEqual(listed(records, numbered=False),
                         [(2, "call 2", "sequence gap", 2, "N(S) 7, expected 6: 1 frame missing")])
        self.assertEqual(listed(records, {pr.LINK_PROBLEMS_ON_THEIR_LINK}, numbered=False),
                         [(2, "D 64 TE", "sequence gap", None, "N(S) 7, expected 6: 1 frame missing")])


class TeiTests(unittest.TestCase):
    @staticmethod
    def tei(t, direction, mtype, ai, ri="00 00"):
        address = "FE FF" if direction else "FC FF"
        return d(t, direction, "%s 03 0F %s %02X %02X" % (address, ri, mtype, ai << 1 | 1))

    def test_management(self):
        tei = self.tei
        for name, records, expected in [
            ("denied", [tei(100, 0, 1, 127, "12 34"), tei(110, 1, 3, 127, "12 34")],
             [(2, "D 127 NT", "TEI denied", None, "TEI request denied (reference 4660)")]),
            ("assigned", [tei(100, 0, 1, 127, "12 34"), tei(110, 1, 2, 64, "12 34")], []),
            ("one removed", [tei(100, 1, 6, 65)],
             [(1, "D 127 NT", "TEI removed", None, "TEI 65 removed by the network")]),
            ("all removed", [tei(100, 1, 6, 127)],
             [(1, "D 127 NT", "TEI removed", None, "every TEI removed by the network")]),
            ("another management entity", [d(100, 1, "FE FF 03 0E 00 00 06 83")], []),
            ("another SAPI", [d(100, 1, "FA FF 03 0F 00 00 06 83")], []),
            ("not a UI frame", [d(100, 1, "FE FF 00 00 0F 00 00 06 83")], []),
            ("a removal without its TEI", [d(100, 1, "FE FF 03 0F 00 00 06")], []),
            ("a denial without its action indicator", [d(100, 1, "FE FF 03 0F 00 01 03")],
             [(1, "D 127 NT", "TEI denied", None, "TEI request denied (reference 1)")]),
        ]:
            with self.subTest(name):
                self.assertEqual([p for p in listed(records) if p[2].startswith("TEI")], expected)

    def test_whole_messages_only(self):
        self.assertEqual(lines([d(100, 1, "FE FF 03 0F 00 01 03")], {pr.TEI_MESSAGE_NEEDS_ITS_ACTION_INDICATOR}),
                         ["record ended early: the frame lacks octets"])

    def test_checks(self):
        tei = self.tei
        unanswered = "TEI check unanswered"
        for name, records, expected in [
            ("answered", [tei(100, 1, 4, 64), tei(110, 0, 5, 64)], []),
            ("no answer", [tei(100, 1, 4, 64)], [(1, "D 127 NT", unanswered, None, "TEI check of 64 got no answer")]),
            ("another TEI answers", [tei(100, 1, 4, 64), tei(110, 0, 5, 65)],
             [(1, "D 127 NT", unanswered, None, "TEI check of 64 got no answer")]),
            ("any answer for all", [tei(100, 1, 4, 127), tei(110, 0, 5, 70)], []),
            ("no answer for all", [tei(100, 1, 4, 127)],
             [(1, "D 127 NT", unanswered, None, "TEI check of all TEIs got no answer")]),
            ("an answer before the check", [tei(90, 0, 5, 64), tei(100, 1, 4, 64)],
             [(2, "D 127 NT", unanswered, None, "TEI check of 64 got no answer")]),
            ("once, at the first", [tei(100, 1, 4, 64), tei(110, 1, 4, 64)],
             [(1, "D 127 NT", unanswered, None, "TEI check of 64 got no answer")]),
            ("the first unanswered one", [tei(100, 1, 4, 64), tei(105, 0, 5, 64), tei(110, 1, 4, 64)],
             [(3, "D 127 NT", unanswered, None, "TEI check of 64 got no answer")]),
            ("each TEI", [tei(100, 1, 4, 64), tei(110, 1, 4, 65)],
             [(1, "D 127 NT", unanswered, None, "TEI check of 64 got no answer"),
              (2, "D 127 NT", unanswered, None, "TEI check of 65 got no answer")]),
        ]:
            with self.subTest(name):
                self.assertEqual(listed(records), expected)


class Q931Tests(unittest.TestCase):
    def test_messages(self):
        for name, records, expected in [
            ("an unknown type", [msg(100, 1, 1, 0x30)], [("unknown message type", "unknown message type 48")]),
            ("on the dummy reference", [d(100, 0, "00 81 00 00 08 00 33")],
             [("unknown message type", "unknown message type 51")]),
            ("on the global reference", [msg(100, 1, 0, 0x99)], [("unknown message type", "unknown message type 153")]),
            ("on SAPI 16", [d(100, 0, "40 81 00 00 08 01 01 30")],
             [("unknown message type", "unknown message type 48")]),
            ("a UI frame on SAPI 0", [d(100, 1, "02 FF 03 08 01 01 30")],
             [("unknown message type", "unknown message type 48")]),
            ("another discriminator", [d(100, 0, "00 81 00 00 09 01 01 30")], []),
            ("ESC is a known type", [msg(100, 1, 1, 0x00)], []),
            ("STATUS with cause 30", [msg(100, 1, 1, STATUS, cause(30))], []),
            ("STATUS with another", [msg(100, 1, 1, STATUS, cause(98))],
             [("STATUS with cause", "STATUS #98 msg not compatible with call state")]),
            ("a cause without words", [msg(100, 1, 1, STATUS, cause(120))],
             [("STATUS with cause", "STATUS #120 Reserved")]),
            ("the first cause that has a value", [msg(100, 1, 0, STATUS, "08 01 80", cause(100))],
             [("ended early", "message ended early: the record lacks octets it announces"),
              ("STATUS with cause", "STATUS #100 invalid IE content")]),
            ("STATUS without a cause", [msg(100, 1, 0, STATUS, "14 01 0A")], []),
        ]:
            with self.subTest(name):
                self.assertEqual([(kind, text) for _, _, kind, _, text in listed(records)], expected)

    def test_ended_early(self):
        message = "message ended early: the record lacks octets it announces"
        record = "record ended early: the frame lacks octets"
        for name, records, expected in [
            ("an element", [msg(100, 1, 1, INFO, "2C 05 31 32")], [(1, "call 1", message)]),
            ("the message header", [d(100, 1, "02 81 00 00 08 01")], [(1, "D 64 NT", message)]),
            ("an I frame with no message", [d(100, 1, "02 81 00 00")], [(1, "D 64 NT", message)]),
            ("the control field", [d(100, 1, "02 81 00")], [(1, "D 64 NT", record)]),
            ("the address", [d(100, 1, "02")], [(1, "D NT", record)]),
            ("TEI management", [d(100, 1, "FE FF 03 0F 00")], [(1, "D 127 NT", record)]),
            ("X.75", [b(100, 3, 1, "01")], [(1, "B2 Rx", record)]),
            ("V.120 without its header", [b(100, 4, 0, "08 01 00 00")], [(1, "B1 Tx", record)]),
            ("an AT line never", [at(100, 0, "AT")], []),
        ]:
            with self.subTest(name):
                self.assertEqual([(n, where, text) for n, where, kind, _, text in listed(records, numbered=False)
                                  if kind == "ended early"], expected)

    def test_message_needs_an_octet(self):
        self.assertEqual(lines([d(100, 1, "02 81 00 00")], {pr.MESSAGE_NEEDS_AN_OCTET}, numbered=False),
                         ["record ended early: the frame lacks octets"])

    def test_sapi_0_only(self):
        self.assertEqual(lines([d(100, 0, "40 81 00 00 08 01 01 30")], {pr.Q931_ON_SAPI_0_ONLY}), [])


class CallProblemTests(unittest.TestCase):
    def test_messages_of_a_call(self):
        def out(*more):
            return [OUT_SETUP, msg(110, 1, 1, CALL_PROC, B1), *more]

        unexpected = "unexpected message"
        for name, records, expected in [
            ("a call in order",
             out(msg(120, 1, 1, ALERTING), msg(130, 1, 1, CONNECT), msg(140, 0, 1, CONNECT_ACK),
                 msg(200, 0, 1, DISC, cause(16)), msg(210, 1, 1, REL), msg(220, 0, 1, RC)), []),
            ("after RELEASE COMPLETE", out(msg(120, 1, 1, RC, cause(17)), msg(130, 1, 1, CONNECT),
                                           msg(140, 1, 1, 0x33)),
             [(4, unexpected, "CONNECT after RELEASE COMPLETE"),
              (5, "unknown message type", "unknown message type 51"),
              (5, unexpected, "message type 51 after RELEASE COMPLETE")]),
            ("a SETUP again", [OUT_SETUP, msg(500, 0, 1, SETUP, called("555"))],
             [(2, "SETUP repeated", "SETUP sent again: no answer to the first in time")]),
            ("each establishing message after the clearing",
             out(msg(120, 1, 1, DISC, cause(16)), msg(130, 1, 1, ALERTING), msg(131, 1, 1, CALL_PROC),
                 msg(132, 1, 1, PROGRESS), msg(133, 1, 1, SETUP_ACK), msg(134, 1, 1, CONNECT),
                 msg(135, 0, 1, CONNECT_ACK), msg(136, 1, 1, INFO)),
             [(4, unexpected, "ALERTING after DISCONNECT"), (5, unexpected, "CALL PROCEEDING after DISCONNECT"),
              (6, unexpected, "PROGRESS after DISCONNECT"), (7, unexpected, "SETUP ACK after DISCONNECT"),
              (8, unexpected, "CONNECT after DISCONNECT"), (9, unexpected, "CONNECT ACK after DISCONNECT")]),
            ("after the first clearing, whichever",
             out(msg(120, 1, 1, REL, cause(16)), msg(130, 0, 1, DISC), msg(140, 1, 1, ALERTING)),
             [(5, unexpected, "ALERTING after RELEASE")]),
            ("CONNECT ACK without CONNECT", out(msg(120, 0, 1, CONNECT_ACK)),
             [(3, unexpected, "CONNECT ACK without CONNECT")]),
            ("CONNECT ACK of a call without its SETUP",
             [msg(110, 1, 1, CALL_PROC, B1), msg(120, 0, 1, CONNECT_ACK)], []),
            ("a second CONNECT", out(msg(120, 1, 1, CONNECT), msg(130, 1, 1, CONNECT)),
             [(4, unexpected, "second CONNECT")]),
            ("a second DISCONNECT of the same side",
             out(msg(120, 1, 1, DISC, cause(16)), msg(130, 1, 1, DISC, cause(16))),
             [(4, unexpected, "second DISCONNECT")]),
            ("a DISCONNECT of each side", out(msg(120, 1, 1, DISC, cause(16)), msg(130, 0, 1, DISC)), []),
        ]:
            with self.subTest(name):
                self.assertEqual([(n, kind, text) for n, where, kind, call, text in listed(records)], expected)

    def test_branches_of_a_call_offered_to_every_terminal(self):
        def offered(*more):
            return [msg(100, 1, 9, SETUP, BC_UDI, B1, net=True, tei=127, ui=True),
                    msg(110, 0, 9, ALERTING, net=True, tei=64), msg(112, 0, 9, ALERTING, net=True, tei=65), *more]

        for name, records, expected in [
            ("each terminal on its own",
             offered(msg(120, 0, 9, CONNECT, net=True, tei=65), msg(125, 1, 9, CONNECT_ACK, net=True, tei=65),
                     msg(130, 1, 9, REL, cause(26), net=True, tei=64), msg(135, 0, 9, RC, net=True, tei=64),
                     msg(200, 1, 9, CONNECT_ACK, net=True, tei=65)),
             []),
            ("a CONNECT of each is no second one",
             offered(msg(120, 0, 9, CONNECT, net=True, tei=65), msg(121, 0, 9, CONNECT, net=True, tei=64)), []),
            ("a CONNECT ACK to a terminal that did not connect",
             offered(msg(120, 0, 9, CONNECT, net=True, tei=65), msg(125, 1, 9, CONNECT_ACK, net=True, tei=64)),
             [(5, "call 1", "CONNECT ACK without CONNECT")]),
            ("after the clearing of its own branch",
             offered(msg(120, 1, 9, REL, cause(26), net=True, tei=64), msg(125, 0, 9, ALERTING, net=True, tei=64),
                     msg(126, 0, 9, ALERTING, net=True, tei=65)),
             [(5, "call 1", "ALERTING after RELEASE")]),
        ]:
            with self.subTest(name):
                self.assertEqual([(n, where, text) for n, where, kind, call, text in listed(records)], expected)

    def test_no_release_complete(self):
        cleared = [OUT_SETUP, msg(110, 1, 1, DISC, cause(17)), msg(120, 0, 1, REL)]
        text = "cleared, but no RELEASE COMPLETE followed"
        for name, records, expected in [
            ("T308 after its last message", cleared + [at(520, 0, "ATZ\r")], [(3, "call 1", text)]),
            ("a moment before T308", cleared + [at(519, 0, "ATZ\r")], []),
            ("the capture ends with it", cleared, []),
            ("released", cleared + [msg(130, 1, 1, RC), at(900, 0, "ATZ\r")], []),
            ("still open is none", [OUT_SETUP, msg(110, 1, 1, ALERTING), at(900, 0, "ATZ\r")], []),
            ("a new SETUP took its reference",
             [OUT_SETUP, msg(110, 1, 1, CALL_PROC), msg(200, 0, 1, SETUP, called("6")), msg(900, 1, 1, RC)],
             [(2, "call 1", "a new SETUP took its reference before it was released")]),
        ]:
            with self.subTest(name):
                self.assertEqual([(n, where, text) for n, where, kind, call, text in listed(records)
                                  if kind == "no RELEASE COMPLETE"], expected)

    def test_frame_sent_again_is_no_message(self):
        setup = i_frame(100, 0, 0, info="08 01 01 05 04 02 88 90")
        self.assertEqual(listed([setup, setup], numbered=False),
                         [(2, "D 64 TE", "frame sent again", None, "N(S) 0 again (expected 1): frame sent again")])


class AtTests(unittest.TestCase):
    def test_dialogue(self):
        for name, records, expected in [
            ("ERROR", [at(100, 0, "ATX9\r"), at(110, 1, "\r\nERROR\r\n")],
             [(2, "AT ERROR", "ERROR: the adapter refused ATX9")]),
            ("the last command before it",
             [at(100, 0, "ATX9\r"), at(105, 0, "hello\r"), at(106, 0, "ATS0=1\r"), at(110, 1, "\r\nERROR\r\n")],
             [(4, "AT ERROR", "ERROR: the adapter refused ATS0=1")]),
            ("no command before it", [at(110, 1, "\r\nERROR\r\n")],
             [(1, "AT ERROR", "ERROR: the adapter refused a command")]),
            ("a dialling command refused", [at(100, 0, "ATDP5\r"), at(110, 1, "\r\nERROR\r\n")],
             [(1, "dial without SETUP", "ATDP5: no SETUP followed, no call was made"),
              (2, "AT ERROR", "ERROR: the adapter refused ATDP5")]),
            ("its number", [at(100, 0, "ATX9\r"), at(110, 1, "4\r")],
             [(2, "AT ERROR", "ERROR: the adapter refused ATX9")]),
            ("in small letters", [at(100, 0, "ATX9\r"), at(110, 1, "\r\nerror\r\n")],
             [(2, "AT ERROR", "ERROR: the adapter refused ATX9")]),
            ("a line that is no result", [at(100, 0, "ATX9\r"), at(110, 1, "\r\nERRORS\r\n")], []),
            ("a dial without SETUP", [at(100, 0, "ATD555\r"), at(110, 1, "\r\nNO DIALTONE\r\n")],
             [(1, "dial without SETUP", "ATD555: no SETUP followed, no call was made")]),
            ("a dial paired with its call", [at(90, 0, "ATD555\r"), OUT_SETUP], []),
            ("the dial before the paired one", [at(80, 0, "AT D1\r"), at(90, 0, "ATD555\r"), OUT_SETUP],
             [(1, "dial without SETUP", "AT D1: no SETUP followed, no call was made")]),
        ]:
            with self.subTest(name):
                self.assertEqual([(n, kind, text) for n, where, kind, call, text in listed(records)], expected)

    def test_error_in_capitals(self):
        records = [at(100, 0, "ATX9\r"), at(110, 1, "\r\nerror\r\n"), at(120, 1, "4\r")]
        self.assertEqual(lines(records, {pr.ERROR_IN_CAPITALS}), ["ERROR: the adapter refused ATX9"])


class ListTests(unittest.TestCase):
    def test_order(self):
        """By record; on one record the record's own problems first, then
        the TEI checks, the calls' and the AT dialogue's."""
        records = [at(90, 0, "ATD555\r"), msg(100, 0, 1, SETUP, BC_UDI, called("555")),
                   msg(110, 1, 1, RC, cause(17)), msg(120, 1, 1, STATUS, cause(98), "2C 09 31")]
        self.assertEqual([(n, kind) for n, where, kind, call, text in listed(records)],
                         [(4, "ended early"), (4, "STATUS with cause"), (4, "unexpected message")])
        ahead = [d(80, 1, "FE FF 03 0F 00 00 04 81"), at(90, 0, "ATD555\r")] + records[1:]
        self.assertEqual([(n, kind) for n, where, kind, call, text in listed(ahead)],
                         [(1, "TEI check unanswered"), (5, "ended early"), (5, "STATUS with cause"),
                          (5, "unexpected message")])

    def test_csv(self):
        image = image_of([at(100, 0, 'AT+X="1,2"\r'), at(110, 1, "\r\nERROR\r\n"),
                          msg(150, 1, 1, 0x30)])
        self.assertEqual(csv_text([("a,b.kov", image)]), (
            CSV_HEADER + "\n"
            '"a,b.kov",2,1.10,AT,AT ERROR,,"ERROR: the adapter refused AT+X=""1,2"""\n'
            '"a,b.kov",3,1.50,call 1,unknown message type,1,unknown message type 48\n').encode())

    def test_readings_of_names(self):
        records = [OUT_SETUP, msg(110, 1, 1, RC, cause(17)), msg(120, 1, 1, 0x33), msg(130, 0, 1, 0x00)]

        def unexpected(readings=()):
            return [p[4] for p in listed(records, readings) if p[2] == "unexpected message"]

        self.assertEqual(unexpected(), ["message type 51 after RELEASE COMPLETE",
                                        "message type 0 after RELEASE COMPLETE"])
        self.assertEqual(unexpected({pr.UNNAMED_TYPE_AS_DECODED}), ["MT=51 after RELEASE COMPLETE",
                                                                    "MT=0 after RELEASE COMPLETE"])

    def test_readings_of_where(self):
        self.assertEqual(listed([d(100, 1, "02")], {pr.NO_TEI_IS_TEI_0})[0][1], "D 0 NT")
        records = [at(90, 0, "ATD555\r"), OUT_SETUP, msg(110, 1, 1, CONNECT, B1), b(120, 2, 1, "03 1F"),
                   at(130, 1, "\r\nERROR\r\n")]
        self.assertEqual([(where, call) for n, where, kind, call, text in listed(records)],
                         [("B1 Rx", None), ("AT", None)])
        self.assertEqual([(where, call) for n, where, kind, call, text
                          in listed(records, {pr.CALL_HOLDS_ITS_RECORDS})], [("B1 Rx", 1), ("AT", 1)])

    def test_half_a_control_field(self):
        """As kovdump reads it: a supervisory frame is what its first octet
        says (its N(R) as 0), a V.120 I frame's N(S) counts, a LAPD one's
        does not, but it sets the link up."""
        records = [d(100, 1, "02 81 09"), b(110, 4, 0, "08 01 00 00 83"), b(111, 4, 0, "08 01 02"),
                   b(112, 4, 0, "08 01 04 00 83"), i_frame(120, 0, 0), d(121, 0, "00 81 02"), i_frame(122, 0, 2),
                   d(130, 1, "00 83 02"), d(131, 1, "02 83 7F")]
        ours = [(n, kind) for n, where, kind, call, text in listed(records, numbered=False)]
        self.assertEqual(ours, [(1, "ended early"), (3, "ended early"), (4, "sequence gap"), (6, "ended early"),
                                (7, "sequence gap"), (8, "ended early")])
        other = [(n, kind) for n, where, kind, call, text
                 in listed(records, {pr.HALF_A_CONTROL_FIELD}, numbered=False)]
        self.assertEqual(other, [(1, "ended early"), (1, "REJ"), (3, "ended early"), (6, "ended early"),
                                 (7, "sequence gap"), (8, "ended early"), (9, "link reset")])

    def test_past_the_tail(self):
        image = bytearray(image_of([msg(100, 1, 1, ALERTING), at(200, 1, "\r\nNO CARRIER\r\n")]))
        tail = int.from_bytes(image[8198:8200], "big")
        image[8198:8200] = (tail - 4).to_bytes(2, "big")
        self.assertEqual([p.kind for p in problems_of(bytes(image), frozenset())], [])
        self.assertEqual([(p.where, p.text) for p in problems_of(bytes(image), {pr.PAST_THE_TAIL_ENDS_EARLY})],
                         [("AT", "record ended early: the frame lacks octets")])


if __name__ == "__main__":
    unittest.main()
