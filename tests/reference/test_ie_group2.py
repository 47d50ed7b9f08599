"""Reference decoders of the facility, progress, network-specific facility,
notification, display, date/time, keypad, signal, party number and
subaddress, transit network, restart, high layer compatibility and
user-user elements: exact lines, columns and line ends."""

import random
import unittest

from kovref import base
from kovref.ie_group2 import DECODERS, GENERATORS

ELEMENT_ENDS = " " * 18 + "[ element ends early ]"
RECORD_ENDS = " " * 18 + "[ record ends early ]"


def decode(ident, contents, length=None, trailer=b""):
    """Runs the decoder of `ident` on one element as the walk would: cursor
    on the length octet, under the element bound. `length` other than the
    number of contents makes the element reach past the record (or leave
    octets over); `trailer` follows the element in the record. Returns the
    lines (without CR LF) and the reader."""
    contents = bytes(contents)
    if length is None:
        length = len(contents)
    t = base.Text()
    r = base.Reader(bytes([ident, length]) + contents + bytes(trailer))
    r.pos = 1
    with r.bound(length + 1):
        try:
            DECODERS[ident](t, r, ident, 0)
        except base.EndsEarly as e:
            t.ends_early(e.text)
    text = t.out.decode("latin-1")
    assert text.endswith("\r\n") or text == ""
    return text.split("\r\n")[:-1], r


def line(octet="", bits="", label="", value="", end=None):
    """An element line in the common layout: octet number at 4, bit picture
    at 9, label at 18, value at 40; by default it ends after the value (or
    after the label when there is none)."""
    cells = [" "] * 81
    for col, text in ((4, octet), (9, bits), (18, label), (40, value)):
        cells[col:col + len(text)] = text
    if end is None:
        end = 40 + len(value) if value else 18 + len(label)
    return "".join(cells[:end])


class DecoderCase(unittest.TestCase):
    def check(self, ident, contents, expected, **kw):
        lines, r = decode(ident, contents, **kw)
        self.assertEqual(lines, expected)
        return lines, r

    def assert_at_end(self, r, contents):
        # the cursor stands on the element's last octet
        self.assertEqual(r.pos, 1 + len(contents))


# --- facility ---------------------------------------------------------------

OCTET3 = [
    line("3", "1-------", "Extension bit       :", "not continued"),
    line("", "-00-----", "Spare"),
    line("", "---10001", "Service discriminat.:",
         "supplementary service application"),
]


def octet4(kind_bits, kind_text):
    return [
        line("4", "10------", "Class               :", "context specific",
             end=57),
        line("", "--1-----", "Form                :", "constructor"),
        line("", "---" + kind_bits, "Component tag       :", kind_text),
    ]


def octet5(bits, n):
    return [
        line("", "0-------", "Length format       :",
             "length is on octet unit"),
        line("", "-" + bits, "Length of component :", str(n), end=43),
    ]


def tag_group(octet, bits, label, cls="universal", form="primitive"):
    return [
        line(octet, bits[:2] + "------", "Class               :", cls),
        line("", "--" + bits[2] + "-----", "Form                :", form),
        line("", "---" + bits[3:], label, end=39),
    ]


def len_group(octet, bits, label, n, long_label=False):
    word = "     bytes" if long_label else "    bytes"
    text = label + word
    if n < 2:
        text = text[:-1] + " "
    return [
        line(octet, "0-------", "Length format       :",
             "length is on octet unit"),
        line("", "-" + bits, text, end=50)[:40] + str(n).ljust(3)
        + line("", "-" + bits, text, end=50)[43:],
    ]


def invoke_id(n, octets):
    out = tag_group("6", "00000010", "Invoke identifier tag")
    out += len_group("6.1", format(n, "07b"), "Length of invoke id.:", n,
                     long_label=True)
    first = "Invoke identifier   :"
    rows = [octets[i:i + 5] for i in range(0, len(octets), 5)]
    if len(octets) % 5 == 0:
        rows.append([])
    for i, row in enumerate(rows):
        values = "".join("0x%02X " % o for o in row)
        end = 65 if len(row) == 5 else 76
        out.append(line("6.2" if i == 0 else "", "********",
                        first if i == 0 else "Invoke ident. cnt'd :",
                        values, end=end))
    return out


class FacilityTest(DecoderCase):
    def test_empty_invoke_component(self):
        self.check(0x1C, [0x91, 0xA1, 0x00],
                   OCTET3 + octet4("00001", "invoke") + octet5("0000000", 0))

    def test_header_columns(self):
        lines, _ = decode(0x1C, [0x91, 0xA1, 0x00])
        self.assertEqual(
            lines[3],
            "    4    10------ Class               : context specific ")
        self.assertEqual(lines[7],
                         "         -0000000 Length of component : 0  ")

    def test_invoke_identifier_lengths(self):
        for n in (1, 5):
            with self.subTest(n=n):
                ids = list(range(0x41, 0x41 + n))
                contents = [0x91, 0xA2, 2 + n, 0x02, n] + ids
                lines, r = self.check(
                    0x1C, contents,
                    OCTET3 + octet4("00010", "return result")
                    + octet5(format(2 + n, "07b"), 2 + n)
                    + invoke_id(n, ids))
                self.assert_at_end(r, contents)

    def test_invoke_identifier_length_line_columns(self):
        lines, _ = decode(0x1C, [0x91, 0xA2, 3, 0x02, 0x01, 0x07])
        self.assertEqual(lines[-2],
                         "         -0000001 Length of invoke id.: 1   byte  ")
        self.assertEqual(lines[-2][44:48], "byte")
        self.assertEqual(lines[-1].rstrip(),
                         "    6.2  ******** Invoke identifier   : 0x07")
        self.assertEqual(len(lines[-1]), 76)
        lines, _ = decode(0x1C, [0x91, 0xA2, 7] + [0x02, 0x05] + [9] * 5)
        self.assertEqual(len(lines[-2]), 65)
        self.assertEqual(lines[-1], line("", "********",
                                         "Invoke ident. cnt'd :", end=76))

    def test_long_invoke_identifier_rows(self):
        ids = list(range(0xF0, 0xFC))  # 12 octets: three rows
        lines, _ = decode(0x1C, [0x91, 0xA3, 14, 0x02, 12] + ids)
        self.assertEqual(lines[-3:], invoke_id(12, ids)[-3:])
        self.assertIn("0xFA 0xFB ", lines[-1])

    def test_reserved_component_tag(self):
        contents = [0x91, 0xA5, 0x03, 0x02, 0x01, 0x01]
        lines, r = self.check(
            0x1C, contents,
            OCTET3 + octet4("00101", "reserved") + octet5("0000011", 3))
        self.assert_at_end(r, contents)

    def test_reserved_class_and_form(self):
        lines, _ = decode(0x1C, [0x12, 0x01, 0x80])
        self.assertEqual(lines[0][40:], "continued")
        self.assertEqual(lines[2], line("", "---10010",
                                        "Service discriminat.:", "reserved"))
        self.assertEqual(lines[3:8], [
            line("4", "00------", "Class               :", "reserved"),
            line("", "--0-----", "Form                :", "reserved"),
            line("", "---00001", "Component tag       :", "invoke"),
            line("", "1-------", "Length format       :", "reserved"),
            line("", "-0000000", "Length of component :", "0", end=43),
        ])

    def test_return_result_skips_its_argument(self):
        contents = [0x91, 0xA2, 0x08, 0x02, 0x01, 0x33, 0x30, 0x03, 1, 2, 3]
        lines, r = self.check(
            0x1C, contents,
            OCTET3 + octet4("00010", "return result")
            + octet5("0001000", 8) + invoke_id(1, [0x33]))
        self.assert_at_end(r, contents)

    def test_reject_shows_its_invoke_identifier_only(self):
        contents = [0x91, 0xA4, 0x06, 0x02, 0x01, 0x09, 0x80, 0x01, 0x00]
        lines, r = self.check(
            0x1C, contents,
            OCTET3 + octet4("00100", "reject") + octet5("0000110", 6)
            + invoke_id(1, [0x09]))
        self.assert_at_end(r, contents)

    def test_invoke_with_agreeing_sequence(self):
        # the sequence length (7) is what the element has left after it;
        # 0x55 after the preferred value is passed over
        contents = [0x91, 0xA1, 0x10, 0x02, 0x01, 0x05, 0x02, 0x01, 0x2A,
                    0x30, 0x07, 0x8A, 0x01, 0x07, 0x8B, 0x81, 0xC8, 0x55]
        lines, r = decode(0x1C, contents)
        expected = (
            OCTET3 + octet4("00001", "invoke") + octet5("0010000", 16)
            + invoke_id(1, [0x05])
            + tag_group("", "00000010", "Operation value tag :")
            + len_group("", "0000001", "Operation value Len.:", 1)
            + [line("", "00101010", "Operation value     :", "42", end=43)]
            + tag_group("", "00110000", "Sequence tag        :",
                        form="constructor")
            + len_group("", "0000111", "Sequence tag length :", 7)
            + tag_group("", "10001010", "Service tag         :",
                        cls="context-specific")
            + len_group("", "0000001", "Length of service   :", 1)
            + [line("", "00000111", "Service value       :", "7", end=43)]
            + tag_group("", "10001011", "Preferrd tag         ",
                        cls="context-specific")
        )
        # the preferred length octet has bit 8 set: reserved format
        expected += [
            line("", "1-------", "Length format       :", "reserved"),
            line("", "-0000001", "Length of preferred :    byte ", end=50)[:40]
            + "1  " + line("", "-0000001",
                           "Length of preferred :    byte ", end=50)[43:],
            line("", "11001000", "Preferred value     :", "200", end=43),
        ]
        self.assertEqual(lines, expected)
        self.assert_at_end(r, contents)

    def test_invoke_with_disagreeing_sequence_stops(self):
        contents = [0x91, 0xA1, 0x0D, 0x02, 0x01, 0x05, 0x02, 0x01, 0x2A,
                    0x30, 0x05, 0x8A, 0x01, 0x07, 0x8B]
        lines, r = decode(0x1C, contents)
        self.assertEqual(lines[-2:], len_group(
            "", "0000101", "Sequence tag length :", 5))
        self.assert_at_end(r, contents)

    def test_return_error(self):
        contents = [0x91, 0xA3, 0x06, 0x02, 0x01, 0x05, 0x02, 0x01, 0x0C]
        lines, _ = decode(0x1C, contents)
        self.assertEqual(
            lines[-6:],
            tag_group("6.3", "00000010", "Error tag value      ")
            + len_group("", "0000001", "Length of err. value:", 1)
            + [line("", "00001100", "Error value         :", "12", end=43)])

    def test_count_reaching_zero_ends_silently(self):
        cases = [
            # element of length 1: the lines of octet 3 only
            ([0x91], OCTET3),
            ([0x91, 0xA1], OCTET3 + octet4("00001", "invoke")),
            # the element ends after the invoke identifier's tag octet
            ([0x91, 0xA1, 0x05, 0x02],
             OCTET3 + octet4("00001", "invoke") + octet5("0000101", 5)
             + tag_group("6", "00000010", "Invoke identifier tag")),
            # ... and inside the operation value
            ([0x91, 0xA1, 0x05, 0x02, 0x00, 0x02, 0x01],
             OCTET3 + octet4("00001", "invoke") + octet5("0000101", 5)
             + invoke_id(0, [])
             + tag_group("", "00000010", "Operation value tag :")
             + len_group("", "0000001", "Operation value Len.:", 1)),
        ]
        for contents, expected in cases:
            with self.subTest(contents=contents):
                self.check(0x1C, contents, expected)

    def test_reads_past_the_element(self):
        # octet 3 of an empty element
        self.check(0x1C, [], [ELEMENT_ENDS])
        # invoke identifier of 7 octets with 3 left: they are shown, then
        # the early end
        self.check(0x1C, [0x91, 0xA2, 0x09, 0x02, 0x07, 1, 2, 3],
                   OCTET3 + octet4("00010", "return result")
                   + octet5("0001001", 9)
                   + invoke_id(7, [1, 2, 3]) + [ELEMENT_ENDS])
        # an element that reaches past the record
        lines, _ = decode(0x1C, [0x91, 0xA1], length=5)
        self.assertEqual(lines, OCTET3 + octet4("00001", "invoke")
                         + [RECORD_ENDS])


# --- progress, network-specific facilities, notification --------------------

class ProgressTest(DecoderCase):
    def test_example(self):
        self.check(0x1E, [0x82, 0x88], [
            "    3    1------- Extension bit       : not continued",
            "         -00----- Coding standard     : CCITT coding standard",
            "         ---0---- Spare",
            "         ----0010 Location            : "
            "public network serving local user",
            "    4    1------- Extension bit       : not continued",
            "         -0001000 Progress description: "
            "In-band info. or pattern available",
        ])

    def test_locations(self):
        table = {0: "user", 1: "private network serving local user",
                 2: "public network serving local user",
                 4: "public network serving remote user",
                 5: "private network serving remote user",
                 7: "international network",
                 10: "network beyond interworking point"}
        for loc in range(16):
            with self.subTest(loc=loc):
                lines, _ = decode(0x1E, [0xE0 | loc])
                self.assertEqual(len(lines), 4)
                self.assertEqual(lines[1][40:],
                                 "network standards on network side")
                self.assertEqual(lines[3][40:], table.get(loc, "Unknown"))

    def test_descriptions(self):
        cases = [(0x81, "Call is not end-to-end ISDN "),
                 (0x82, "Destination address is non-ISDN"),
                 (0x03, "Origination address is non-ISDN"),
                 (0x84, "Call has returned to the ISDN"),
                 (0x80, "?"), (0x85, "?"), (0x89, "?"), (0xFF, "?")]
        for octet, text in cases:
            with self.subTest(octet=octet):
                lines, _ = decode(0x1E, [0x81, octet])
                self.assertEqual(lines[5], line("", "-" + format(
                    octet & 0x7F, "07b"), "Progress description:", text))
        lines, _ = decode(0x1E, [0x81, 0x81])
        self.assertEqual(len(lines[5]), 68)

    def test_short_and_long(self):
        lines, r = decode(0x1E, [0x82, 0x88, 0x11, 0x22])
        self.assertEqual(len(lines), 6)
        self.assert_at_end(r, [0x82, 0x88, 0x11, 0x22])
        self.check(0x1E, [], [ELEMENT_ENDS])


class NetworkFacilitiesTest(DecoderCase):
    OCTET31 = [
        line("3.1", "1-------", "Extension bit       :", "not continued"),
        line("", "-010----", "Type of Net. Id.    :",
             "national network identification"),
        line("", "----0001", "Network identi. plan:",
             "carrier identification code"),
    ]

    def test_examples(self):
        self.check(0x20, [0x00, 0x05], [
            "    4    00000101 Net. spec. facility : 5  "])
        contents = [0x03, 0xA1, 0x41, 0x42, 0x07]
        lines, r = self.check(0x20, contents, self.OCTET31 + [
            "    3.2  ******** Network identi.     : [AB]",
            "    4    00000111 Net. spec. facility : 7  "])
        self.assert_at_end(r, contents)
        self.check(0x20, [0x01, 0xA1, 0x07], self.OCTET31 + [
            line("4", "00000111", "Net. spec. facility :", "7", end=43)])
        self.check(0x20, [], [])

    def test_identification_fields(self):
        types = {0: "user specified", 2: "national network identification",
                 3: "international network identi."}
        plans = {0: "unknown", 1: "carrier identification code",
                 3: "data network identification code"}
        for typ in range(8):
            for plan in (0, 1, 2, 3, 15):
                lines, _ = decode(0x20, [0x01, typ << 4 | plan])
                self.assertEqual(lines[1][40:], types.get(typ, "?"))
                self.assertEqual(lines[2][40:], plans.get(plan, "reserved"))
                self.assertEqual(lines[0][40:], "continued")

    def test_long_identification_cut_at_19(self):
        chars = list(b"ABCDEFGHIJKLMNOPQRSTUVWXY")  # 25
        contents = [26, 0xA1] + chars + [0xC8]
        lines, r = decode(0x20, contents)
        self.assertEqual(lines[3], "    3.2  ******** Network identi.     : ["
                         + "ABCDEFGHIJKLMNOPQRS]")
        self.assertEqual(lines[4], line("4", "11001000",
                                        "Net. spec. facility :", "200"))
        self.assert_at_end(r, contents)

    def test_identification_reaching_past_the_element(self):
        # 4 characters announced, 2 there: shown, then the early end
        self.check(0x20, [0x05, 0xA1, 0x41, 0x1B],
                   self.OCTET31 + ["    3.2  ******** Network identi.     : "
                                   "[A.]", ELEMENT_ENDS])
        # 30 announced, 19 shown, the skip runs past the end: octet 4 is
        # missing
        self.check(0x20, [31, 0xA1] + [0x5A] * 25,
                   self.OCTET31 + [line("3.2", "********",
                                        "Network identi.     :",
                                        "[" + "Z" * 19 + "]"),
                                   ELEMENT_ENDS])

    def test_ends_after_octet_3_1_or_3(self):
        self.check(0x20, [0x03, 0xA1], self.OCTET31)
        self.check(0x20, [0x03], [])


class NotificationTest(DecoderCase):
    def test_values(self):
        cases = [(0x81, "user resumed"), (0x80, "user suspended"),
                 (0x02, "bearer service change"), (0x83, "reserved"),
                 (0xFF, "reserved")]
        for octet, text in cases:
            with self.subTest(octet=octet):
                self.check(0x27, [octet], [
                    line("3", format(octet, "08b")[0] + "-------",
                         "Extension bit       :",
                         "not continued" if octet & 0x80 else "continued"),
                    line("", "-" + format(octet & 0x7F, "07b"),
                         "Notification descrip:", text)])
        self.check(0x27, [], [ELEMENT_ENDS])


# --- display, date/time, keypad, signal --------------------------------------

class DisplayTest(DecoderCase):
    FIRST = "    3    ******** Display             : "
    CONT = " " * 18 + "Display  (cnt'd)    : "

    def test_lengths(self):
        text = b"ABCDEFGHIJKLMNOPQRSTUVWXY"
        cases = [
            (b"Hello", [self.FIRST + "Hello".ljust(20)]),
            (text[:20], [self.FIRST + text[:20].decode(), self.CONT + " " * 20]),
            (text, [self.FIRST + text[:20].decode(),
                    self.CONT + "UVWXY".ljust(20)]),
            (b"", [self.FIRST + " " * 20]),
        ]
        for contents, expected in cases:
            with self.subTest(n=len(contents)):
                lines, r = self.check(0x28, contents, expected)
                self.assert_at_end(r, contents)
                self.assertTrue(all(len(x) == 60 for x in lines))

    def test_forty_characters(self):
        lines, _ = decode(0x28, b"x" * 40)
        self.assertEqual(lines, [self.FIRST + "x" * 20, self.CONT + "x" * 20,
                                 self.CONT + " " * 20])

    def test_control_characters_shown_as_dots(self):
        self.check(0x28, b"A\r\n\x1b\x00\x7f\xffB",
                   [self.FIRST + "A......B".ljust(20)])

    def test_record_ending_inside_the_text(self):
        lines, _ = decode(0x28, b"Hi", length=30)
        self.assertEqual(lines, [self.FIRST + "Hi".ljust(20), RECORD_ENDS])


class DateTimeTest(DecoderCase):
    LABELS = ["Year                :", "Month               :",
              "Day                 :", "Hour                :",
              "Minute              :", "Second              :",
              " ??                 :"]

    def test_five_and_seven_octets(self):
        for contents in ([0x5F, 0x0C, 0x1F, 0x17, 0x3B],
                         [0x5F, 0x0C, 0x1F, 0x17, 0x3B, 0x00, 0xFF]):
            with self.subTest(n=len(contents)):
                self.check(0x29, contents, [
                    line(str(i + 3), format(v, "08b"), self.LABELS[i],
                         str(v), end=43)
                    for i, v in enumerate(contents)])
        lines, _ = decode(0x29, [95, 12, 31, 23, 59])
        self.assertEqual(lines[0], "    3    01011111 Year                : 95 ")

    def test_octet_numbers_past_99(self):
        lines, _ = decode(0x29, [1] * 100)
        self.assertEqual(lines[96][4:9], "99   ")
        self.assertEqual(lines[97][4:9], "0    ")  # octet 100, two digits
        self.assertEqual(lines[97][18:39], " ??                 :")

    def test_empty_and_cut(self):
        self.check(0x29, [], [])
        lines, _ = decode(0x29, [7, 8], length=6)
        self.assertEqual(lines[2:], [RECORD_ENDS])


class KeypadTest(DecoderCase):
    FIRST = "         ******** Keypad facility     : ["
    CONT = "         ******** Keypad (cnt'd)      : ["

    def test_lengths(self):
        cases = [
            (b"123", [self.FIRST + "123]"]),
            (b"", [self.FIRST + "]"]),
            (b"0123456789*#0123456A",
             [self.FIRST + "0123456789*#0123456A]", self.CONT + "]"]),
            (b"0123456789*#0123456AB",
             [self.FIRST + "0123456789*#0123456A]", self.CONT + "B]"]),
            (b"1\x002", [self.FIRST + "1.2]"]),
        ]
        for contents, expected in cases:
            with self.subTest(contents=contents):
                lines, r = self.check(0x2C, contents, expected)
                self.assert_at_end(r, contents)
        lines, _ = decode(0x2C, b"123")
        self.assertEqual((lines[0][44], len(lines[0])), ("]", 45))
        lines, _ = decode(0x2C, b"1" * 20)
        self.assertEqual((lines[0][61], len(lines[0])), ("]", 62))

    def test_cut(self):
        self.check(0x2C, b"12", [self.FIRST + "12]", RECORD_ENDS], length=9)


class SignalTest(DecoderCase):
    def test_values(self):
        cases = [(0x00, "dial tone on"), (0x01, "ring back tone on"),
                 (0x03, "network congestion tone on"),
                 (0x08, "off-hook warning tone on"), (0x09, "reserved"),
                 (0x3F, "tones off"), (0x40, "alerting on-pattern 0"),
                 (0x47, "alerting on-pattern 7"), (0x48, "reserved"),
                 (0x4F, "alerting off"), (0xFF, "reserved")]
        for octet, text in cases:
            with self.subTest(octet=octet):
                self.check(0x34, [octet], [
                    line("3", format(octet, "08b"), "Signal Value        :",
                         text)])

    def test_lengths_other_than_one(self):
        for contents in ([], [0x01, 0x02], [0x01, 0x02, 0x03]):
            with self.subTest(n=len(contents)):
                lines, r = self.check(0x34, contents, [])
                self.assert_at_end(r, contents)


# --- party numbers and subaddresses, transit network, restart ---------------

class PartyNumberTest(DecoderCase):
    def test_calling_with_octet_3a(self):
        contents = [0x01, 0x80, 0x31, 0x32, 0x33, 0x34]
        lines, r = self.check(0x6C, contents, [
            "    3    0------- Extension bit       : continued",
            "         -000---- Type of number      : unknown",
            "         ----0001 Numbering plan iden.: "
            "ISDN/Telephony numbering plan",
            "    3a   1------- Extension bit       : not continued",
            "         -00----- Presentation indic. : presentation allowed",
            "         ---000-- Spare",
            "         ------00 Screeing indicator  : "
            "user provided, not screened",
            "         ******** Calling Number Type : [1234]",
        ])
        self.assertEqual((lines[-1][45], len(lines[-1])), ("]", 46))

    def test_called_without_octet_3a(self):
        self.check(0x70, [0x80, 0x35, 0x36, 0x37, 0x38], [
            line("3", "1-------", "Extension bit       :", "not continued"),
            line("", "-000----", "Type of number      :", "unknown"),
            line("", "----0000", "Numbering plan iden.:", "unknown"),
            "         ******** Called Number Type  : [5678]",
        ])

    def test_called_number_decodes_octet_3a(self):
        lines, _ = decode(0x70, [0x21, 0xA3, 0x39])
        self.assertEqual(lines[3][4:6], "3a")
        self.assertEqual(lines[-1], "         ******** Called Number Type  : [9]")

    def test_number_fields(self):
        types = ["unknown", "international number", "national number",
                 "network specific number", "subscriber number", "reserved",
                 "abbreviated number", "reserved for extension"]
        plans = {0: "unknown", 1: "ISDN/Telephony numbering plan",
                 3: "data numbering plan", 4: "telex numbering plan",
                 8: "national standard numbering plan",
                 9: "private numbering plan", 15: "reserved for extension"}
        for typ in range(8):
            for plan in range(16):
                lines, _ = decode(0x6C, [0x80 | typ << 4 | plan])
                self.assertEqual(lines[1][40:], types[typ])
                self.assertEqual(lines[2][40:], plans.get(plan, "reserved"))
        pres = ["presentation allowed", "presentation restricted",
                "number n/a due to interworking", "reserved"]
        screen = ["user provided, not screened",
                  "user provided, verified and passed",
                  "user provided, verified and failed", "network provided"]
        for p in range(4):
            for s in range(4):
                lines, _ = decode(0x6C, [0x00, 0x80 | p << 5 | 0x1C | s])
                self.assertEqual(lines[4], line("", "-" + format(p, "02b")
                                                + "-----",
                                                "Presentation indic. :",
                                                pres[p]))
                self.assertEqual(lines[5], "         ---111-- Spare")
                self.assertEqual(lines[6][40:], screen[s])
                self.assertEqual(len(lines), 7)  # nothing after octet 3a

    def test_twenty_five_digits(self):
        digits = b"1234567890123456789012345"
        contents = [0x81] + list(digits)
        lines, r = decode(0x6C, contents, trailer=b"\x99")
        self.assertEqual(lines[-1], "         ******** Calling Number Type : ["
                         + "1234567890123456789]")
        self.assertEqual((lines[-1][60], len(lines[-1])), ("]", 61))
        self.assert_at_end(r, contents)

    def test_length_one(self):
        self.check(0x6C, [0x91], [
            line("3", "1-------", "Extension bit       :", "not continued"),
            line("", "-001----", "Type of number      :",
                 "international number"),
            line("", "----0001", "Numbering plan iden.:",
                 "ISDN/Telephony numbering plan"),
            "         ******** Calling Number Type : []",
        ])
        # octet 3a announced but missing
        lines, _ = decode(0x6C, [0x11])
        self.assertEqual(len(lines), 4)
        self.assertEqual(lines[3], ELEMENT_ENDS)
        self.check(0x70, [], [ELEMENT_ENDS])

    def test_digits_cut_and_unprintable(self):
        self.check(0x70, [0x80, 0x31, 0x0D], [
            line("3", "1-------", "Extension bit       :", "not continued"),
            line("", "-000----", "Type of number      :", "unknown"),
            line("", "----0000", "Numbering plan iden.:", "unknown"),
            "         ******** Called Number Type  : [1.]", RECORD_ENDS],
            length=5)


class SubaddressTest(DecoderCase):
    def test_fields(self):
        for ident in (0x6D, 0x71):
            with self.subTest(ident=ident):
                self.check(ident, [0xA8, 0x50, 0x0A], [
                    "         1------- Extension bit       : not continued",
                    " " * 18 + "Type of subaddress  : user specified",
                    "         ----1--- Odd/Even indicator  : "
                    "odd number or address signals",
                    "         -----000 Spare",
                    "         ******** Subaddress info.    : [P.]",
                ])
        texts = {0: "NSAP (X.213/ISO 8348 AD2)", 2: "user specified"}
        for typ in range(8):
            lines, _ = decode(0x6D, [typ << 4 | 0x07])
            self.assertEqual(lines[1], " " * 18 + "Type of subaddress  : "
                             + texts.get(typ, "reserved"))
            self.assertEqual(lines[2][40:], "even number or address signals")
            self.assertEqual(lines[3], "         -----111 Spare")
            self.assertEqual(len(lines), 4)

    def test_long_information_cut_at_19(self):
        contents = [0x80] + list(range(0x41, 0x41 + 22))
        lines, r = decode(0x71, contents)
        self.assertEqual(lines[-1][40:], "[" + "ABCDEFGHIJKLMNOPQRS" + "]")
        self.assert_at_end(r, contents)
        self.check(0x6D, [], [ELEMENT_ENDS])


class TransitNetworkTest(DecoderCase):
    def test_length_one(self):
        self.check(0x78, [0xB3], [
            line("3", "1-------", "Extension bit       :", "not continued"),
            line("", "-011----", "Type of Network Id  :",
                 "international network identification"),
            line("", "----0011", "Network ident. plan :",
                 "data network identification code"),
        ])

    def test_identification(self):
        chars = b"ABCDEFGHIJKLMNOPQRSTUVW"
        contents = [0xA1] + list(chars)
        lines, r = decode(0x78, contents)
        self.assertEqual(lines[-1], "         ******** Network identificat.: "
                         + "ABCDEFGHIJKLMNOPQRST")
        self.assert_at_end(r, contents)
        lines, _ = decode(0x78, [0x80, 0x31, 0x0A, 0x32])
        self.assertEqual(lines[-1], "         ******** Network identificat.: 1.2")
        for typ, text in ((0, "user specified"), (1, "reserved"),
                          (2, "national network identification")):
            lines, _ = decode(0x78, [typ << 4 | 0x05])
            self.assertEqual(lines[1][40:], text)
            self.assertEqual(lines[2][40:], "reserved")


class RestartTest(DecoderCase):
    def test_classes(self):
        texts = {0: "indicated channels", 6: "single interface",
                 7: "all interfaces"}
        for cls in range(8):
            with self.subTest(cls=cls):
                self.check(0x79, [0x80 | cls], [
                    line("3", "1-------", "Extension bit       :",
                         "not continued"),
                    "         -0000--- Spare",
                    line("", "-----" + format(cls, "03b"),
                         "Class               :",
                         texts.get(cls, "reserved"))])
        lines, _ = decode(0x79, [0x86])
        self.assertEqual(lines[2], "         -----110 Class               : "
                         "single interface")
        self.check(0x79, [], [ELEMENT_ENDS])


# --- high layer compatibility, user-user ------------------------------------

HLC_OCTET3 = [
    "    3    1------- Extension bit       : not continued",
    "         -00----- Coding standard     : CCITT coding standard",
    "         ---100-- Interpretation      : First HLC id. to be used",
    "         ------01 Presentation method : High layer protocol profile",
]


class HighLayerTest(DecoderCase):
    def test_without_octet_4a(self):
        self.check(0x7D, [0x91, 0x81], HLC_OCTET3 + [
            "         1------- Extension bit       : not continued",
            "         -0000001 High layer char. id.: Telephony",
        ])

    def test_with_octet_4a(self):
        self.check(0x7D, [0x91, 0x5E, 0x81], HLC_OCTET3 + [
            "         0------- Extension bit       : continued",
            "         -1011110 High layer char. id.: Reserved for maintenance",
            "         1------- Extension bit       : not continued",
            "         -0000001 Extended HLC ident. : Telephony",
        ])
        lines, _ = decode(0x7D, [0x91, 0x5F, 0xDE])
        self.assertEqual(lines[5][40:], "Reserved for management")
        self.assertEqual(lines[7][40:], "Not available for assignment")
        lines, _ = decode(0x7D, [0x91, 0x5F, 0xDF])
        self.assertEqual(lines[7][40:], "Not available for assignment")

    def test_skipped_octet(self):
        contents = [0x91, 0x84, 0x22]
        lines, r = self.check(0x7D, contents, HLC_OCTET3 + [
            "         1------- Extension bit       : not continued",
            "         -0000100 High layer char. id.: Facsimile group",
        ])
        self.assert_at_end(r, contents)
        # after octet 4a too
        contents = [0x91, 0x01, 0x81, 0x22, 0x23]
        lines, r = decode(0x7D, contents)
        self.assertEqual(len(lines), 8)
        self.assert_at_end(r, contents)

    def test_octet_3_fields_and_ends(self):
        lines, _ = decode(0x7D, [0x6E])
        self.assertEqual(lines, [
            "    3    0------- Extension bit       : continued",
            "         -11----- Coding standard     : "
            "network standards on network side",
            "         ---011-- Interpretation      : reserved",
            "         ------10 Presentation method : reserved",
        ])
        lines, _ = decode(0x7D, [0x91, 0x41])
        self.assertEqual(lines[-1][40:], "OSI application")
        self.assertEqual(len(lines), 6)
        self.check(0x7D, [], [ELEMENT_ENDS])

    def test_characteristics_table(self):
        names = {0x01: "Telephony", 0x04: "Facsimile group",
                 0x21: "Group 4 class 1", 0x24: "0x24", 0x28: "0x28",
                 0x31: "Teltex", 0x32: "Videotex", 0x35: "Telex",
                 0x38: "Message handling system", 0x41: "OSI application"}
        for code in range(128):
            lines, _ = decode(0x7D, [0x91, code, 0x80 | code])
            want = names.get(code, "Reserved")
            if code == 0x5E:
                self.assertEqual(lines[7][40:], "Not available for assignment")
            elif code != 0x5F:
                self.assertEqual((lines[5][40:], lines[7][40:]), (want, want))


class UserUserTest(DecoderCase):
    def info(self, octets, end):
        return line("", "********", "User info. (cnt'd)  :",
                    "".join("0x%02X " % o for o in octets), end=end)

    def test_lengths(self):
        cases = [
            ([0x04, 0x41, 0x42, 0x43],
             [line("3", "00000100", "Prtcl discriminator :",
                   "IA5 characters"),
              self.info([0x41, 0x42, 0x43], 76)]),
            ([0x00, 1, 2, 3, 4, 0xFF],
             [line("3", "00000000", "Prtcl discriminator :",
                   "User-specific protocol"),
              self.info([1, 2, 3, 4, 0xFF], 65)]),
            ([0x08], [line("3", "00001000", "Prtcl discriminator :",
                           "Q.931 user-network call control msg")]),
            ([0x02] + list(range(11)),
             [line("3", "00000010", "Prtcl discriminator :", "X.244"),
              self.info([0, 1, 2, 3, 4], 65), self.info([5, 6, 7, 8, 9], 65),
              self.info([10], 76)]),
        ]
        for contents, expected in cases:
            with self.subTest(contents=contents):
                lines, r = self.check(0x7E, contents, expected)
                self.assert_at_end(r, contents)
        lines, _ = decode(0x7E, [0x04, 0x41, 0x42, 0x43])
        self.assertEqual(lines[1].rstrip(), "         ******** "
                         "User info. (cnt'd)  : 0x41 0x42 0x43")

    def test_protocol_discriminators(self):
        cases = [(0x01, "OSI high layer protocol"),
                 (0x03, "reserved for system management"),
                 (0x05, "reserved"), (0x06, "reserved"),
                 (0x07, "CCITT V.120 rate adaption"), (0x09, "reserved"),
                 (0x0F, "reserved"),
                 (0x10, "reserved for other layer 3 protocol"),
                 (0x3F, "reserved for other layer 3 protocol"),
                 (0x40, "national use"), (0x47, "national use"),
                 (0x48, "reserved for ETSI use"),
                 (0x4F, "reserved for ETSI use"),
                 (0x50, "reserved for other layer 3 protocol"),
                 (0xFE, "reserved for other layer 3 protocol"),
                 (0xFF, "reserved")]
        for octet, text in cases:
            with self.subTest(octet=octet):
                lines, _ = decode(0x7E, [octet])
                self.assertEqual(lines, [line("3", format(octet, "08b"),
                                              "Prtcl discriminator :", text)])

    def test_cut_and_empty(self):
        self.check(0x7E, [], [ELEMENT_ENDS])
        lines, _ = decode(0x7E, [0x04, 1, 2, 3, 4, 5, 6], length=10)
        self.assertEqual(lines[1:], [self.info([1, 2, 3, 4, 5], 65),
                                     self.info([6], 76), RECORD_ENDS])


# --- random contents --------------------------------------------------------

class GeneratorTest(unittest.TestCase):
    """The generators reach the fields' values and the damaged forms, and
    the decoders stay inside the element on all of them."""

    ROUNDS = 3000

    def outputs(self, ident):
        rng = random.Random(ident)
        for _ in range(self.ROUNDS):
            contents = GENERATORS[ident](rng)
            self.assertIsInstance(contents, bytes)
            self.assertLess(len(contents), 256)
            lines, r = decode(ident, contents)
            self.assertLessEqual(r.pos, 1 + len(contents))
            yield contents, lines, r

    def test_every_element_registered(self):
        idents = {0x1C, 0x1E, 0x20, 0x27, 0x28, 0x29, 0x2C, 0x34, 0x6C,
                  0x6D, 0x70, 0x71, 0x78, 0x79, 0x7D, 0x7E}
        for ident in idents:
            self.assertIs(base.ELEMENT_DECODERS[ident], DECODERS[ident])
            self.assertIs(base.ELEMENT_GENERATORS[ident], GENERATORS[ident])
            # the comparison mixes pick a module's generators by __module__
            self.assertEqual(GENERATORS[ident].__module__, "kovref.ie_group2")

    def test_reach(self):
        must = {
            0x1C: ["invoke", "return result", "return error", "reject",
                   "Component tag       : reserved", "Invoke ident. cnt'd",
                   "Preferred value", "Error value", "Sequence tag length",
                   "Length format       : reserved",
                   "Length of invoke id.: 0 ", "Length of invoke id.: 12",
                   "Service discriminat.: reserved", ELEMENT_ENDS.strip()],
            0x1E: ["Unknown", "?", "Call is not end-to-end ISDN",
                   "network beyond interworking point",
                   "reserved for international std.", ELEMENT_ENDS.strip()],
            0x20: ["    3.2", "Net. spec. facility", "?", "reserved",
                   "international network identi.", "[A",
                   ELEMENT_ENDS.strip()],
            0x27: ["user suspended", "bearer service change", "reserved"],
            0x28: ["Display  (cnt'd)", "."],
            0x29: [" ??  ", "Second"],
            0x2C: ["Keypad (cnt'd)"],
            0x34: ["tones off", "alerting off", "alerting on-pattern 7",
                   "off-hook warning tone on", "reserved"],
            0x6C: ["3a", "Calling Number Type", "reserved for extension",
                   "network provided", "number n/a due to interworking",
                   ELEMENT_ENDS.strip()],
            0x70: ["Called Number Type", "private numbering plan"],
            0x6D: ["NSAP", "odd number", "Subaddress info."],
            0x78: ["Network identificat.", "international network "
                   "identification"],
            0x79: ["all interfaces", "single interface", "reserved"],
            0x7D: ["Extended HLC ident.", "Not available for assignment",
                   "Reserved for management", "Teltex",
                   ELEMENT_ENDS.strip()],
            0x7E: ["national use", "reserved for ETSI use",
                   "User info. (cnt'd)", ELEMENT_ENDS.strip()],
        }
        for ident, texts in must.items():
            with self.subTest(ident=hex(ident)):
                seen = "\n".join("\n".join(lines) for _, lines, _
                                 in self.outputs(ident))
                for text in texts:
                    self.assertIn(text, seen)

    def test_lines_stay_clean_and_the_cursor_ends_on_the_element(self):
        # these read nothing the length does not announce
        never_early = {0x28, 0x29, 0x2C, 0x34}
        for ident in GENERATORS:
            with self.subTest(ident=hex(ident)):
                early = 0
                lengths = set()
                for contents, lines, r in self.outputs(ident):
                    lengths.add(len(contents))
                    for text in lines:
                        self.assertLessEqual(len(text), 77)
                        self.assertTrue(all(0x20 <= ord(c) <= 0x7E
                                            for c in text), text)
                    if lines and lines[-1] == ELEMENT_ENDS:
                        early += 1
                    else:
                        self.assertEqual(r.pos, 1 + len(contents))
                self.assertGreater(len(lengths), 3)
                if ident in never_early:
                    self.assertEqual(early, 0)
                else:
                    self.assertGreater(early, 0)


if __name__ == "__main__":
    unittest.main()
