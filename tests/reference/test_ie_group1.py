"""Reference decoders of bearer capability, low layer compatibility, cause,
segmented message, call identity, call state and channel identification:
exact lines, column for column, and the reach of their random contents."""

import random
import unittest

from kovref import ie_group1  # noqa: F401  (registers the decoders)
from kovref.base import (CODING_STD, ELEMENT_DECODERS, ELEMENT_GENERATORS,
                         MT_NAMES, EndsEarly, Reader, Text)

BC, CAUSE, SEG, CALL_ID, CALL_STATE, CHAN_ID, LLC = (
    0x04, 0x08, 0x00, 0x10, 0x14, 0x18, 0x7C)

ELEMENT_ENDS = " " * 18 + "[ element ends early ]"
RECORD_ENDS = " " * 18 + "[ record ends early ]"


def decode(ident, contents, direction=0, length=None):
    """Runs one decoder as the element walk does. Without `length` the
    element is whole; with a length above the contents the record ends with
    them. Returns the lines (without CR LF) and the cursor's last octet
    (0 is the identifier, 1 the length octet, 2 octet 3 ...)."""
    contents = bytes(contents)
    length = len(contents) if length is None else length
    t = Text()
    r = Reader(bytes([ident, length]) + contents)
    r.pos = 1
    with r.bound(length + 1):
        try:
            ELEMENT_DECODERS[ident](t, r, ident, direction)
        except EndsEarly as e:
            t.ends_early(e.text)
    text = t.out.decode("latin-1")
    assert text.endswith("\r\n") or text == ""
    return text.split("\r\n")[:-1], r.pos


def L(no="", bits="", label="", value="", end=None):
    """An element line: octet number at 4, bit map at 9, label at 18, value
    at 40; padded or cut to `end` when given."""
    line = ("    " + no).ljust(9) + bits.ljust(8) + " " + label
    if value or end:
        line = line.ljust(40) + value
    if end is not None:
        line = line.ljust(end)[:end]
    return line


def EXT(no, octet_bit_8):
    return (L(no, "1-------", "Extension bit       :", "not continued")
            if octet_bit_8 else
            L(no, "0-------", "Extension bit       :", "continued"))


class Helpers(unittest.TestCase):
    def assertLines(self, ident, contents, expected, **kw):
        lines, _ = decode(ident, contents, **kw)
        self.assertEqual(lines, expected)

    def line_at(self, ident, contents, label, **kw):
        """The one line that carries `label` at column 18."""
        lines, _ = decode(ident, contents, **kw)
        found = [ln for ln in lines if ln[18:18 + len(label)] == label]
        self.assertEqual(len(found), 1, (label, lines))
        return found[0]


class BearerCapability(Helpers):
    SPEECH = [
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard",
        "         ---00000 Info. trans. cap.   : Speech",
        "    4    1------- Extension bit       : not continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps",
        "    5    1------- Extension bit       : not continued",
        "         -01----- Layer Identity      : Layer 1 ",
        "         ---00011 User Info. L1 Prtcl : G.711 A-Law",
    ]

    def test_speech_and_the_same_for_low_layer_compatibility(self):
        for ident in (BC, LLC):
            lines, pos = decode(ident, [0x80, 0x90, 0xA3])
            self.assertEqual(lines, self.SPEECH)
            self.assertEqual(pos, 4)  # on 0xA3, the element's last octet

    def test_v110_octet_5a(self):
        lines, pos = decode(BC, [0x88, 0x90, 0x21, 0x8F])
        self.assertEqual(lines[2], L("", "---01000", "Info. trans. cap.   :",
                                     "Unrestricted Digit"))
        self.assertEqual(lines[6:], [
            "    5    0------- Extension bit       : continued",
            "         -01----- Layer Identity      : Layer 1 ",
            "         ---00001 User Info. L1 Prtcl : V.110/X.30",
            "    5a   1------- Extension bit       : not continued",
            "         -0------ Sync. / Async. mode : Synchronous ",
            "         --0----- Inband negotiation  : Not possible ",
            "         ---01111 User Rate           : 56 kbps;V.6     ",
        ])
        self.assertEqual(pos, 5)

    def test_v110_octet_5b(self):
        lines, _ = decode(BC, [0x88, 0x90, 0x21, 0x0F, 0x10])
        self.assertEqual(lines[9:], [
            "    5a   0------- Extension bit       : continued",
            "         -0------ Sync. / Async. mode : Synchronous ",
            "         --0----- Inband negotiation  : Not possible ",
            "         ---01111 User Rate           : 56 kbps;V.6     ",
            "    5b   0------- Extension bit       : continued",
            "         -00----- Intermediate rate   : Not Used",
            "         ---1---- Net. indep. clk  Tx : required to send data with NIC   ",
            "         ----0--- Net. indep. clk  Rx : can not accept data with NIC",
            "         -----0-- Flow Control on Tx  : not require to Tx with flow control",
            "         ------0- Flow Control on Rx  : not require to Rx with flow control",
            "         -------0 Spare",
        ])

    def test_v110_octet_5b_other_values(self):
        lines, _ = decode(BC, [0x88, 0x90, 0x21, 0x4F, 0xEE])
        self.assertEqual(lines[9:], [
            "    5a   0------- Extension bit       : continued",
            "         -1------ Sync. / Async. mode : Asynchronous",
            "         --0----- Inband negotiation  : Not possible ",
            "         ---01111 User Rate           : 56 kbps;V.6     ",
            "    5b   1------- Extension bit       : not continued",
            "         -11----- Intermediate rate   : 32 kbps",
            "         ---0---- Net. indep. clk  Tx : not required to send data with NIC",
            "         ----1--- Net. indep. clk  Rx : can accept data with NIC    ",
            "         -----1-- Flow Control on Tx  : require to Tx with flow control    ",
            "         ------1- Flow Control on Rx  : require to Rx with flow control    ",
            "         -------0 Spare",
        ])

    def test_v120_octet_5b(self):
        for octet, expected in [
            (0x7E, [
                "    5b   0------- Extension bit       : continued",
                "         -1------ Header/Not Header   : rate adaption header included    ",
                "         --1----- Multi frame support : multi frame establishment supported",
                "         ---1---- Mode operation      : protocol sensitive mode operation",
                "         ----1--- LLI negotiation     : full protocol negotiation",
                "         -----1-- Assignor/Assignee   : originator is assignor only   ",
                "         ------1- Inband/Outband nego.: nego. done inband by logical link 0",
                "         -------0 Spare",
            ]),
            (0x81, [
                "    5b   1------- Extension bit       : not continued",
                "         -0------ Header/Not Header   : rate adaption header not included",
                "         --0----- Multi frame support : not supported,only UI frames       ",
                "         ---0---- Mode operation      : transparent mode operation       ",
                "         ----0--- LLI negotiation     : default, LLI=256 only    ",
                "         -----0-- Assignor/Assignee   : originator is default assignee",
                "         ------0- Inband/Outband nego.: nego. done by USER INFORMATION     ",
                "         -------1 Spare",
            ]),
        ]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(BC, [0x88, 0x90, 0x28, 0x6F, octet])
                self.assertEqual(lines[8], L("", "---01000",
                                             "User Info. L1 Prtcl :", "V.120"))
                self.assertEqual(lines[13:], expected)

    def test_user_rates(self):
        for rate, text in [(0x00, "E-Bit in I.460"), (0x01, "0.6 Kbps;V.6,X.1"),
                           (0x0A, "16 kbps;I.420"), (0x0C, "32 kbps;I.460"),
                           (0x0D, ""), (0x0E, "48 kbps;V.6,X.1"),
                           (0x10, "64 kbps;X.1"), (0x11, "?"), (0x12, "?"),
                           (0x14, "?"), (0x15, "0.1345 kbps;X.1"),
                           (0x17, "0.075/1.2 kbps"), (0x1F, "12 kbps;V.6")]:
            with self.subTest(rate=hex(rate)):
                line = self.line_at(BC, [0x80, 0x90, 0x21, 0xE0 | rate],
                                    "User Rate")
                self.assertEqual(line, L("", "---" + format(rate, "05b"),
                                         "User Rate           :", text, 56))

    def test_octet_5a_flags(self):
        lines, _ = decode(BC, [0x80, 0x90, 0x21, 0xE0])
        self.assertEqual(lines[10:12], [
            "         -1------ Sync. / Async. mode : Asynchronous",
            "         --1----- Inband negotiation  : Possible     ",
        ])

    def test_modem_types(self):
        # G.711: no octet 5b, so 5a goes on to 5c and 5d
        for modem, text in [(0x00, "Reserved"), (0x01, "V.21    "),
                            (0x03, "V.22 bis"), (0x0A, "V.27 ter"),
                            (0x0D, "V.35    "), (0x0E, "Unknown"),
                            (0x1F, "Unknown"), (0x20, "Reserved for Nationl"),
                            (0x25, "Reserved for Nationl"),
                            (0x3F, "Reserved for Nationl")]:
            with self.subTest(modem=hex(modem)):
                lines, _ = decode(BC, [0x80, 0x90, 0x22, 0x48, 0x39, modem])
                self.assertEqual(lines[-3:], [
                    "    5d   0------- Extension bit       : continued",
                    "         -0------ Duplex mode         : half duplex",
                    L("", "--" + format(modem, "06b"),
                      "Modem type          :", text),
                ])

    def test_octet_5c_and_5d(self):
        lines, pos = decode(BC, [0x80, 0x90, 0x22, 0x48, 0x39, 0xC1, 0xA3])
        self.assertEqual(lines[13:], [
            "    5c   0------- Extension bit       : continued",
            "         -01----- Number of stop bit  : 1 bit",
            "         ---11--- Number of data bit  : 8 bits",
            "         -----001 Parity              : ?",
            "    5d   1------- Extension bit       : not continued",
            "         -1------ Duplex mode         : full duplex",
            "         --000001 Modem type          : V.21    ",
        ])
        # 0xA3 after octet 5d was stepped onto as the next candidate, which
        # starts no group of layer 2 or 3
        self.assertEqual(pos, 8)

    def test_octet_5c_values(self):
        for octet, stop, data, parity in [
                (0x00, "not used", "Not Used", "odd"),
                (0x2A, "1 bit", "5 bit", "even"),
                (0x53, "1.5 bit", "7 bit", "none"),
                (0x7C, "2 bits", "8 bits", "force to 0"),
                (0x05, "not used", "Not Used", "force to 1"),
                (0x06, "not used", "Not Used", "?"),
                (0x07, "not used", "Not Used", "?")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(BC, [0x80, 0x90, 0x22, 0x48, octet | 0x80])
                self.assertEqual([ln[40:] for ln in lines[-3:]],
                                 [stop, data, parity])

    def test_groups_6_and_7(self):
        lines, pos = decode(BC, [0x80, 0x90, 0x42, 0x85, 0x66, 0x82])
        self.assertEqual(lines[6:], [
            "    6    0------- Extension bit       : continued",
            "                  Layer Identity      : layer 2",
            "         ---00010 User info. L2 prtcl : Q.921   ",
            "    6a   1------- Extension bit       : not continued",
            "         -0000101 Optional L2 Prtcl   : 5  ",
            "    7    -11----- Layer Identity      : layer 3",
            "         ---00110 Usr.Info.Lyr3 Prtcl : X.25    ",
            "    7a   1------- Extension bit       : not continued",
            "         -0000010 Optional L3 Prtcl:    2  ",
        ])
        self.assertEqual(pos, 7)

    def test_layer_protocols_without_extension_octets(self):
        lines, _ = decode(BC, [0x80, 0x90, 0xC6, 0xFF, 0x11])
        self.assertEqual(lines[6:], [
            "    6    1------- Extension bit       : not continued",
            "                  Layer Identity      : layer 2",
            "         ---00110 User info. L2 prtcl : X.25    ",
            "    7    -11----- Layer Identity      : layer 3",
            "         ---11111 Usr.Info.Lyr3 Prtcl : Reserved",
        ])

    def test_reserved_protocols(self):
        lines, _ = decode(BC, [0x80, 0x90, 0xA0, 0xC0, 0xE2])
        self.assertEqual([lines[i][40:] for i in (8, 11, 13)],
                         ["Reserved", "Reserved", "Q.931   "])

    def test_octet_7_ends_after_group_5(self):
        lines, _ = decode(BC, [0x80, 0x90, 0xA3, 0xE2])
        self.assertEqual(lines[9:], [
            "    7    -11----- Layer Identity      : layer 3",
            "         ---00010 Usr.Info.Lyr3 Prtcl : Q.931   ",
        ])

    def test_groups_out_of_order_are_skipped(self):
        # each group may follow only the groups of lower layers
        for contents, octets_shown in [
                ([0x80, 0x90, 0xC2, 0xC6], ["6"]),
                ([0x80, 0x90, 0xE2, 0xC2], ["7"]),
                ([0x80, 0x90, 0xE2, 0xA3], ["7"]),
                ([0x80, 0x90, 0xC2, 0xA3], ["6"]),
                ([0x80, 0x90, 0xA3, 0xA2, 0xE2], ["5"]),
                ([0x80, 0x90, 0xA3, 0xC2, 0xE2], ["5", "6", "7"])]:
            with self.subTest(contents=contents):
                lines, _ = decode(BC, contents)
                self.assertEqual([ln[4:6].strip() for ln in lines[6:]
                                  if ln[4] != " "], octets_shown)
                self.assertNotIn(ELEMENT_ENDS, lines)

    def test_layer_1_protocols(self):
        for l1, text in [(0x00, "Reserved"), (0x01, "V.110/X.30"),
                         (0x02, "G.711 Mu-Law"), (0x04, "G.721 32kADPCM &I.460"),
                         (0x05, "G.722&G.725 7k Audio"),
                         (0x06, "G.7xx 384k Video"),
                         (0x07, "Non CCITT Standard"), (0x08, "V.120"),
                         (0x09, "X.31 HDLC"), (0x0A, "Reserved"),
                         (0x1F, "Reserved")]:
            with self.subTest(l1=l1):
                line = self.line_at(BC, [0x80, 0x90, 0xA0 | l1],
                                    "User Info. L1 Prtcl")
                self.assertEqual(line[40:], text)

    def test_octet_3_values(self):
        for octet, coding, itc in [
                (0x80, "CCITT coding standard", "Speech"),
                (0xA8, "reserved for international std.", "Unrestricted Digit"),
                (0xC9, "national standards", "Restricted Digit"),
                (0xF0, "network standards on network side", "3.1 KHz Audio"),
                (0x91, "CCITT coding standard", "7 KHz Audio"),
                (0x98, "CCITT coding standard", "Video"),
                (0x81, "CCITT coding standard", "Unknown"),
                (0x9F, "CCITT coding standard", "Unknown")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(BC, [octet, 0x90])
                self.assertEqual([ln[40:] for ln in lines[1:3]], [coding, itc])

    def test_octet_3a(self):
        for octet, text in [(0x40, "Possible    "), (0xBF, "Not Possible")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(BC, [0x00, octet, 0x90])
                self.assertEqual(lines[3:6], [
                    EXT("3a", octet & 0x80),
                    L("", "-" + format(octet >> 6 & 1, "b") + "------",
                      "OutBand negoti. :", text),
                    L("", "--" + format(octet & 0x3F, "06b"), "Spare"),
                ])
                self.assertEqual(lines[6], "    4    1------- Extension bit       : not continued")

    def test_octet_4_values(self):
        for octet, mode, rate in [(0xC0, "Packet Mode", "Packet Calls"),
                                  (0xA0, "Reserved", "Packet Calls"),
                                  (0xF1, "Reserved", "2*64 kbps"),
                                  (0x93, "Circuit Mode", "384 kbps"),
                                  (0x95, "Circuit Mode", "1536 kbps"),
                                  (0x97, "Circuit Mode", "1920 kbps"),
                                  (0x92, "Circuit Mode", "Reserved"),
                                  (0x81, "Circuit Mode", "Reserved")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(BC, [0x80, octet])
                self.assertEqual([ln[40:] for ln in lines[4:6]], [mode, rate])

    def test_octets_4a_and_4b(self):
        lines, pos = decode(BC, [0x80, 0x10, 0x40, 0xB1, 0xA3])
        self.assertEqual(lines[6:], [
            "    4a   0------- Extension bit       : continued",
            "         -100---- Structure           : Service data unit Int",
            "         ----00-- Configuration       : Point to Point",
            "         ------00 Establishment       : Demand",
            "    4b   1------- Extension bit       : not continued",
            "         -01----- Symmetry            : Reserved",
            "         ---10001 Trans. rate  (D->O) : 2*64 kbps",
            "    5    1------- Extension bit       : not continued",
            "         -01----- Layer Identity      : Layer 1 ",
            "         ---00011 User Info. L1 Prtcl : G.711 A-Law",
        ])
        self.assertEqual(pos, 6)

    def test_octet_4a_and_4b_values(self):
        for o4a, structure, conf, est in [
                (0x00, "Default", "Point to Point", "Demand"),
                (0x10, "8 KHz Integrity", "Point to Point", "Demand"),
                (0x70, "Unstructured", "Point to Point", "Demand"),
                (0x2D, "Reserved", "Reserved", "Reserved"),
                (0x5A, "Reserved", "Reserved", "Reserved")]:
            with self.subTest(o4a=hex(o4a)):
                lines, _ = decode(BC, [0x80, 0x10, o4a | 0x80])
                self.assertEqual([ln[40:] for ln in lines[7:]],
                                 [structure, conf, est])
        for o4b, symmetry, rate in [(0x80, "Bidirectional", "Packet Mode Calls"),
                                    (0xD0, "Reserved", "64 kbps"),
                                    (0x77, "Reserved", "1920 kbps"),
                                    (0x0C, "Bidirectional", "Reserved")]:
            with self.subTest(o4b=hex(o4b)):
                lines, _ = decode(BC, [0x80, 0x10, 0x00, o4b])
                self.assertEqual([ln[40:] for ln in lines[-2:]],
                                 [symmetry, rate])

    def test_octet_after_group_4_that_starts_no_group_is_skipped(self):
        lines, pos = decode(BC, [0x80, 0x90, 0x05, 0xA3, 0xC2])
        self.assertEqual(lines, self.SPEECH[:6])
        self.assertEqual(pos, 4)

    def test_group_5_of_other_protocol_goes_on_to_5c(self):
        lines, _ = decode(BC, [0x80, 0x90, 0x22, 0x48, 0xBB])
        self.assertEqual([ln[:20] for ln in lines[9:]],
                         [ln[:20] for ln in [
                             "    5a   0------- Ex", "         -1------ Sy",
                             "         --0----- In", "         ---01000 Us",
                             "    5c   1------- Ex", "         -01----- Nu",
                             "         ---11--- Nu", "         -----011 Pa"]])

    def test_length_stops_the_decoder(self):
        for contents, lines_kept in [
                ([0x80, 0x10], 6),              # 4a announced, length 2
                ([0x80, 0x10, 0x00], 10),       # 4b announced
                ([0x80, 0x90, 0x21], 9),        # 5a announced
                ([0x80, 0x90, 0x21, 0x48], 13),  # 5b announced
                ([0x80, 0x90, 0x42], 9),        # 6a announced
                ([0x80, 0x90, 0x62], 8)]:       # 7a announced
            with self.subTest(contents=contents):
                lines, pos = decode(BC, contents)
                self.assertEqual(len(lines), lines_kept)
                self.assertNotIn(ELEMENT_ENDS, lines)
                self.assertEqual(pos, len(contents) + 1)

    def test_short_elements_end_early(self):
        for contents, lines_kept in [
                ([], 0),              # length 0
                ([0x80], 3),          # no octet 4
                ([0x00], 3),          # octet 3a announced, missing
                ([0x00, 0x80], 6)]:   # octet 3a there, octet 4 missing
            with self.subTest(contents=contents):
                lines, _ = decode(BC, contents)
                self.assertEqual(len(lines), lines_kept + 1)
                self.assertEqual(lines[-1], ELEMENT_ENDS)
        lines, _ = decode(BC, [0x80])
        self.assertEqual(lines, self.SPEECH[:3] + [ELEMENT_ENDS])

    def test_record_ends_inside_the_element(self):
        lines, _ = decode(BC, [0x80, 0x90, 0x21], length=6)
        self.assertEqual(lines, self.SPEECH[:6] + [
            "    5    0------- Extension bit       : continued",
            "         -01----- Layer Identity      : Layer 1 ",
            "         ---00001 User Info. L1 Prtcl : V.110/X.30",
            RECORD_ENDS,
        ])


class Cause(Helpers):
    def test_normal_call_clearing(self):
        self.assertLines(CAUSE, [0x80, 0x90], [
            "    3    1------- Extension bit       : not continued",
            "         -00----- Coding standard     : CCITT coding standard",
            "         ---0---- Spare",
            "         ----0000 Location            : user",
            "    4    1------- Extension bit       : not continued",
            "         -0010000 Cause (Value)       : normal call clearing",
        ])

    def test_user_busy(self):
        lines, _ = decode(CAUSE, [0x82, 0x91])
        self.assertEqual(lines[3], "         ----0010 Location            : public network serving local user")
        self.assertEqual(lines[5], "         -0010001 Cause (Value)       : user busy")

    def test_octet_3a(self):
        lines, pos = decode(CAUSE, [0x00, 0x83, 0x9F])
        self.assertEqual(lines[:1] + lines[4:], [
            "    3    0------- Extension bit       : continued",
            "    3.a  1------- Extension bit       : not continued",
            "         -0000011 Recommendation      : X.21 ",
            "    4    1------- Extension bit       : not continued",
            "         -0011111 Cause (Value)       : unspecified",
        ])
        self.assertEqual(pos, 4)

    def test_recommendations(self):
        for octet, text in [(0x80, "Q.931"), (0x04, "X.25 "), (0x01, "Rserved"),
                            (0xFF, "Rserved")]:
            with self.subTest(octet=hex(octet)):
                line = self.line_at(CAUSE, [0x10, octet, 0x90], "Recommendation")
                self.assertEqual(line[40:], text)

    def test_locations(self):
        for loc, text in [(1, "private network serving local user"),
                          (3, "transit network"),
                          (4, "public network serving remote user"),
                          (5, "private network serving remote user"),
                          (6, "Unknown"), (7, "international network"),
                          (8, "Unknown"), (9, "Unknown"),
                          (10, "network beyond interworking point"),
                          (11, "Unknown"), (15, "Unknown")]:
            with self.subTest(loc=loc):
                line = self.line_at(CAUSE, [0xF0 | loc, 0x90], "Location")
                self.assertEqual(line[9:], "----" + format(loc, "04b")
                                 + " Location            : " + text)

    def test_coding_standard_and_spare(self):
        lines, _ = decode(CAUSE, [0xD0, 0x90])
        self.assertEqual(lines[1:3], [
            "         -10----- Coding standard     : national standards",
            "         ---1---- Spare",
        ])

    def test_cause_values(self):
        for value, text in [(0, "Reserved"), (4, "Reserved"),
                            (0x12, "no user responding"),
                            (0x13, "no answer from user"),
                            (0x1B, "destination out of order "),
                            (0x2C, "requested circuit/channel unavail."),
                            (0x52, "identified channel doesn't exist"),
                            (0x56, "call with specified call id cleared"),
                            (0x5B, "invalid transit network selected"),
                            (0x62, "msg not compatible with call state"),
                            (0x65, "msg not compatible with call state"),
                            (0x6F, "protocol error,unspecified"),
                            (0x70, "Reserved"),
                            (0x7F, "interworking, unspecified")]:
            with self.subTest(value=value):
                lines, _ = decode(CAUSE, [0x80, 0x80 | value])
                self.assertEqual(lines[-1], "         -" + format(value, "07b")
                                 + " Cause (Value)       : " + text)

    def test_diagnostics(self):
        lines, pos = decode(CAUSE, [0x80, 0xE1, 0x08])
        self.assertEqual(lines[5:], [
            "         -1100001 Cause (Value)       : message type not exist/implemented",
            "         00001000 Diagnostics         : 8  ",
        ])
        self.assertEqual(pos, 4)

    def test_octet_4_extension_bit_is_followed_by_diagnostics_only(self):
        lines, _ = decode(CAUSE, [0x80, 0x10, 0x05, 0xFF])
        self.assertEqual(lines[4:], [
            "    4    0------- Extension bit       : continued",
            "         -0010000 Cause (Value)       : normal call clearing",
            "         00000101 Diagnostics         : 5  ",
            "         11111111 Diagnostics         : 255",
        ])

    def test_short_elements(self):
        for contents, kept, last in [
                ([], 0, ELEMENT_ENDS),
                ([0x80], 4, ELEMENT_ENDS),        # no octet 4
                ([0x00], 4, ELEMENT_ENDS),        # octet 3a announced, missing
                ([0x00, 0x80], 6, ELEMENT_ENDS)]:  # octet 4 missing after 3a
            with self.subTest(contents=contents):
                lines, _ = decode(CAUSE, contents)
                self.assertEqual(len(lines), kept + 1)
                self.assertEqual(lines[-1], last)

    def test_diagnostics_cut_by_the_record(self):
        lines, _ = decode(CAUSE, [0x80, 0x90, 0x01, 0x02], length=5)
        self.assertEqual(lines[6:], [
            "         00000001 Diagnostics         : 1  ",
            "         00000010 Diagnostics         : 2  ",
            RECORD_ENDS,
        ])


class SegmentedMessage(Helpers):
    def test_first_segment(self):
        lines, pos = decode(SEG, [0x81, 0x05])
        self.assertEqual(lines, [
            "    3    1------- First Segment Ind.  : First segment of segmented message ",
            "         -0000001 Segments remaining  : 1   byte ",
            "    4    0------- Spare",
            "         -0000101 Segmented msg. type : SETUP      ",
        ])
        self.assertEqual(pos, 3)

    def test_subsequent_segment(self):
        for octet, count in [(0x00, "0   bytes"), (0x7F, "127 bytes"),
                             (0x0C, "12  bytes")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(SEG, [octet, 0x05])
                self.assertEqual(lines[0], "    3    0------- First Segment Ind.  : Subsequent segment to first segment")
                self.assertEqual(lines[1][40:], count)

    def test_message_types(self):
        for octet, spare, text in [
                (0x01, "0", "ALERTING   "), (0x02, "0", "CALL_PROCE."),
                (0x5A, "0", "RLS_COMPLE "), (0x00, "0", "ESC_To_Nat."),
                (0x75, "0", "STATUS_ENQ."),
                (0x7F, "0", "Unknown message type"),
                (0x30, "0", "Unknown message type"),
                (0x85, "1", "Unknown message type")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(SEG, [0x81, octet])
                self.assertEqual(lines[2:], [
                    "    4    " + spare + "------- Spare",
                    "         -" + format(octet & 0x7F, "07b")
                    + " Segmented msg. type : " + text,
                ])

    def test_short_and_long(self):
        lines, _ = decode(SEG, [0x81])
        self.assertEqual(len(lines), 3)
        self.assertEqual(lines[-1], ELEMENT_ENDS)
        self.assertEqual(decode(SEG, [])[0], [ELEMENT_ENDS])
        lines, _ = decode(SEG, [0x81, 0x05, 0x77, 0x66])
        self.assertEqual(len(lines), 4)


class CallIdentity(Helpers):
    def test_three_octets(self):
        lines, pos = decode(CALL_ID, b"AB7")
        self.assertEqual(lines, ["    3    01000001 Call identity       : [AB7]"])
        self.assertEqual(pos, 4)

    def test_unprintable_octets_are_dots(self):
        lines, _ = decode(CALL_ID, [0x1F, 0x20, 0x7E, 0x7F, 0x0D, 0x0A, 0x1B,
                                    0x00, 0xC4])
        self.assertEqual(lines, ["    3    00011111 Call identity       : [. ~......]"])

    def test_longest_that_fits_and_longer(self):
        ident = bytes(range(0x41, 0x41 + 26)) + b"0123456789"  # 36 characters
        for n, shown in [(35, "[" + ident[:35].decode() + "]"),
                         (36, "[" + ident.decode()),
                         (40, "[" + ident.decode())]:
            with self.subTest(n=n):
                lines, _ = decode(CALL_ID, (ident + b"xyzw")[:n])
                self.assertEqual(lines, ["    3    01000001 Call identity       : " + shown])
                self.assertEqual(len(lines[0]), min(77, 42 + n))

    def test_short(self):
        self.assertEqual(decode(CALL_ID, b"")[0], [ELEMENT_ENDS])
        lines, _ = decode(CALL_ID, b"ab", length=4)
        self.assertEqual(lines, ["    3    01100001 Call identity       : [ab]",
                                 RECORD_ENDS])


class CallState(Helpers):
    def test_active_by_direction(self):
        for direction, who in [(0, "Net.,"), (1, "User,")]:
            with self.subTest(direction=direction):
                self.assertLines(CALL_STATE, [0x0A], [
                    "    3    00------ Coding standard     : CCITT coding standard",
                    "         --001010 Call state value    : " + who + " Active",
                ], direction=direction)

    def test_call_states(self):
        for octet, direction, text in [
                (0x16, 0, "Reserved"), (0x16, 1, "Call Abort"),
                (0x03, 0, "Outgoing Call Proceeding"),
                (0x09, 1, "Incoming Call Proceeding"),
                (0x3D, 1, "Reserved"), (0x05, 1, "Reserved"),
                (0x0C, 0, "Disconnect Indication"), (0x19, 0, "Overlap Receiving"),
                (0x13, 1, "Release Request"), (0x00, 0, "Null")]:
            with self.subTest(octet=hex(octet), direction=direction):
                lines, _ = decode(CALL_STATE, [octet], direction=direction)
                self.assertEqual(lines[1][46:], text)

    def test_coding_standard_is_bits_8_and_7(self):
        for octet, text in [(0x4A, "reserved for international std."),
                            (0xCA, "network standards on network side")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(CALL_STATE, [octet, 0x99])
                self.assertEqual(lines[0], "    3    " + format(octet >> 6, "02b")
                                 + "------ Coding standard     : " + text)
                self.assertEqual(len(lines), 2)

    def test_empty(self):
        self.assertEqual(decode(CALL_STATE, [])[0], [ELEMENT_ENDS])


class ChannelIdentification(Helpers):
    def test_basic_b1_exclusive(self):
        lines, pos = decode(CHAN_ID, [0x89])
        self.assertEqual(lines, [
            "    3    1------- Extension bit       : not continued",
            "         -0------ Interface Id present: implicitly",
            "         --0----- Interface type      : basic interface",
            "         ---0---- Spare",
            "         ----1--- Preferred/Exclusive : only the channel is acceptable",
            "         -----0-- D Channel Indicator : channel identified is not D Channel",
            "         ------01 Info. Ch. Selection : B1 channel",
        ])
        self.assertEqual(pos, 2)

    def test_octet_3_values(self):
        for octet, texts in [
                (0x83, ["preferred channel", "channel identified is not D Channel",
                        "any channel"]),
                (0x8C, ["only the channel is acceptable",
                        "channel identified is D Channel", "no channel"]),
                (0x9A, ["only the channel is acceptable",
                        "channel identified is not D Channel", "B2 channel"]),
                (0xA2, ["preferred channel", "channel identified is not D Channel",
                        "Reserved"]),
                (0xA1, ["preferred channel", "channel identified is not D Channel",
                        "as indicated in following octets"])]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(CHAN_ID, [octet])
                self.assertEqual([ln[40:] for ln in lines[4:]], texts)

    def test_explicit_interface_without_octet_3_2(self):
        lines, pos = decode(CHAN_ID, [0xE9, 0x81])
        self.assertEqual(lines[1:3], [
            "         -1------ Interface Id present: explicitly",
            "         --1----- Interface type      : other interface",
        ])
        self.assertEqual(lines[7:], [
            "    3.1  1------- Extension bit       : not continued",
            "         -0000001 Interface identifier: 1  ",
        ])
        self.assertEqual(pos, 3)

    def test_explicit_interface_with_octet_3_2(self):
        lines, pos = decode(CHAN_ID, [0xE9, 0x01, 0x83, 0x81])
        self.assertEqual(lines[7:], [
            "    3.1  0------- Extension bit       : continued",
            "         -0000001 Interface identifier: 1  ",
            "    3.2  1------- Extension bit       : not continued",
            "         -00----- Coding standard     : CCITT coding standard",
            "         ---0---- Number/Slot_Map       channel indicated by number",
            "         ----0011 Channel/Map id. type  B channel unit",
            "    3.3  10000001 Channel Number      : 129",
        ])
        self.assertEqual(pos, 5)

    def test_slot_map(self):
        lines, _ = decode(CHAN_ID, [0xE9, 0x01, 0x93, 0xFF, 0x00, 0x07])
        self.assertEqual(lines[11:], [
            "         ---1---- Number/Slot_Map       channel indicated by slot map",
            "         ----0011 Channel/Map id. type  B channel unit",
            "    3.3  11111111 Slot Numbre         : 255",
            "         00000000 Slot Numbre         : 0  ",
            "         00000111 Slot Numbre         : 7  ",
        ])

    def test_implicit_primary_rate(self):
        lines, _ = decode(CHAN_ID, [0xA9, 0x83, 0x8F])
        self.assertEqual(lines[2], "         --1----- Interface type      : other interface")
        self.assertEqual(lines[7:], [
            "    3.2  1------- Extension bit       : not continued",
            "         -00----- Coding standard     : CCITT coding standard",
            "         ---0---- Number/Slot_Map       channel indicated by number",
            "         ----0011 Channel/Map id. type  B channel unit",
            "    3.3  10001111 Channel Number      : 143",
        ])

    def test_implicit_basic_interface_goes_to_slots(self):
        lines, _ = decode(CHAN_ID, [0x81, 0x83, 0x05])
        self.assertEqual(lines[7:], [
            "    3.3  10000011 Slot Numbre         : 131",
            "         00000101 Slot Numbre         : 5  ",
        ])

    def test_explicit_basic_interface_with_octet_3_2(self):
        lines, _ = decode(CHAN_ID, [0xC1, 0x05, 0x01, 0x04])
        self.assertEqual([ln[:8] for ln in lines[7:]],
                         ["    3.1 ", "        ", "    3.2 ", "        ",
                          "        ", "        ", "    3.3 "])
        self.assertEqual(lines[-1], "    3.3  00000100 Channel Number      : 4  ")

    def test_channel_types_and_coding(self):
        for octet, coding, ctype in [
                (0x86, "CCITT coding standard", "H0 channel unit"),
                (0xA8, "reserved for international std.", "H11 channel unit"),
                (0xC9, "national standards", "H12 channel unit"),
                (0xE3, "network standards on network side", "B channel unit"),
                (0x80, "CCITT coding standard", "?"),
                (0x8F, "CCITT coding standard", "?")]:
            with self.subTest(octet=hex(octet)):
                lines, _ = decode(CHAN_ID, [0xA1, octet])
                self.assertEqual([lines[8][40:], lines[10][40:]], [coding, ctype])

    def test_count_ends_before_announced_octets(self):
        for contents, kept in [([0xE9, 0x01], 9), ([0xA9], 7)]:
            with self.subTest(contents=contents):
                lines, _ = decode(CHAN_ID, contents)
                self.assertEqual(len(lines), kept)
                self.assertNotIn(ELEMENT_ENDS, lines)

    def test_short(self):
        self.assertEqual(decode(CHAN_ID, [])[0], [ELEMENT_ENDS])
        lines, _ = decode(CHAN_ID, [0xE9], length=2)
        self.assertEqual(lines[-1], RECORD_ENDS)
        self.assertEqual(len(lines), 8)
        lines, _ = decode(CHAN_ID, [0x81, 0x01], length=4)
        self.assertEqual(lines[7:], [
            "    3.3  00000001 Slot Numbre         : 1  ",
            RECORD_ENDS,
        ])


class Generators(unittest.TestCase):
    """The random contents reach every text of every field, every octet and
    both ends of the element."""

    RUNS = 4000

    @classmethod
    def setUpClass(cls):
        rng = random.Random(931)
        cls.out = {}
        for ident in (SEG, BC, CAUSE, CALL_ID, CALL_STATE, CHAN_ID, LLC):
            values, octet_nos, early, extra, lengths = set(), set(), 0, 0, set()
            for _ in range(cls.RUNS):
                contents = ELEMENT_GENERATORS[ident](rng)
                assert isinstance(contents, bytes) and len(contents) < 256
                lengths.add(len(contents))
                lines, pos = decode(ident, contents, direction=rng.randrange(2))
                if lines and lines[-1] == ELEMENT_ENDS:
                    early += 1
                elif pos < len(contents) + 1:
                    extra += 1
                for ln in lines:
                    values.add((ln[18:39].strip(), ln[40:].rstrip()))
                    octet_nos.add(ln[4:8].strip())
            cls.out[ident] = (values, octet_nos, early, extra, lengths)

    def assertReached(self, ident, label, texts):
        values = self.out[ident][0]
        missing = [tx for tx in texts if (label, tx.rstrip()) not in values]
        self.assertEqual(missing, [], label)

    def test_both_ends(self):
        for ident, (_, _, early, extra, lengths) in self.out.items():
            with self.subTest(ident=hex(ident)):
                self.assertIn(0, lengths)
                self.assertGreater(early, 0)
                self.assertLess(early, self.RUNS // 4)
                # cause, call identity and channel identification show all
                # their octets: nothing is ever left over
                if ident not in (CAUSE, CALL_ID, CHAN_ID):
                    self.assertGreater(extra, 0)

    def test_bearer_capability(self):
        g = ie_group1
        for ident in (BC, LLC):
            self.assertTrue({"3", "3a", "4", "4a", "4b", "5", "5a", "5b", "5c",
                             "5d", "6", "6a", "7", "7a"} <= self.out[ident][1])
        self.assertReached(BC, "Info. trans. cap.   :",
                           list(g.INFO_TRANS_CAP.values()) + ["Unknown"])
        self.assertReached(BC, "Coding standard     :", CODING_STD)
        self.assertReached(BC, "OutBand negoti. :", ["Possible", "Not Possible"])
        self.assertReached(BC, "Transfer mode       :",
                           ["Circuit Mode", "Packet Mode", "Reserved"])
        self.assertReached(BC, "Info. trans. rate   :",
                           list(g.INFO_TRANS_RATE.values()) + ["Reserved"])
        self.assertReached(BC, "Structure           :",
                           list(g.STRUCTURE.values()) + ["Reserved"])
        self.assertReached(BC, "Trans. rate  (D->O) :",
                           list(g.TRANS_RATE_DO.values()) + ["Reserved"])
        self.assertReached(BC, "User Info. L1 Prtcl :",
                           list(g.L1_PROTOCOL.values()) + ["Reserved"])
        self.assertReached(BC, "User Rate           :",
                           [g.user_rate_text(i) for i in range(32)])
        self.assertReached(BC, "Intermediate rate   :",
                           list(g.INTERMEDIATE_RATE.values()))
        self.assertReached(BC, "Header/Not Header   :",
                           ["rate adaption header included",
                            "rate adaption header not included"])
        self.assertReached(BC, "Parity              :",
                           list(g.PARITY.values()) + ["?"])
        self.assertReached(BC, "Modem type          :",
                           [g.modem_text(i) for i in range(64)])
        self.assertReached(BC, "User info. L2 prtcl :", ["Q.921", "X.25", "Reserved"])
        self.assertReached(BC, "Usr.Info.Lyr3 Prtcl :", ["Q.931", "X.25", "Reserved"])

    def test_cause(self):
        g = ie_group1
        self.assertTrue({"3", "3.a", "4"} <= self.out[CAUSE][1])
        self.assertReached(CAUSE, "Cause (Value)       :",
                           list(g.CAUSE.values()) + ["Reserved"])
        self.assertReached(CAUSE, "Location            :",
                           list(g.LOCATION.values()) + ["Unknown"])
        self.assertReached(CAUSE, "Recommendation      :",
                           ["Q.931", "X.21", "X.25", "Rserved"])
        self.assertIn("Diagnostics", {v[0][:11] for v in self.out[CAUSE][0]})

    def test_segmented_message_call_state_call_identity(self):
        self.assertReached(SEG, "Segmented msg. type :",
                           MT_NAMES + ["Unknown message type"])
        self.assertReached(SEG, "First Segment Ind.  :",
                           ["First segment of segmented message",
                            "Subsequent segment to first segment"])
        states = {v[1][6:] for v in self.out[CALL_STATE][0]
                  if v[0] == "Call state value    :"}
        self.assertTrue(set(ie_group1.CALL_STATE.values())
                        | {"Call Abort", "Reserved"} <= states)
        widths = {len(v[1]) for v in self.out[CALL_ID][0]
                  if v[0] == "Call identity       :"}
        self.assertIn(36, widths)   # longer than the line
        self.assertIn(3, widths)

    def test_channel_identification(self):
        values, octet_nos = self.out[CHAN_ID][:2]
        self.assertTrue({"3", "3.1", "3.2", "3.3"} <= octet_nos)
        self.assertReached(CHAN_ID, "Channel/Map id. type",
                           list(ie_group1.CHANNEL_TYPE.values()) + ["?"])
        self.assertReached(CHAN_ID, "Info. Ch. Selection :",
                           ["no channel", "B1 channel", "B2 channel",
                            "any channel", "as indicated in following octets",
                            "Reserved"])
        labels = {v[0] for v in values}
        self.assertTrue({"Channel Number      :", "Slot Numbre         :"} <= labels)


if __name__ == "__main__":
    unittest.main()
