"""Shared ground of the reference decoder: the line under construction and
the analysed text, the bounded octet reader, the common field formatters and
the message-type and element tables.

The reference decoder is a second, independent implementation of the
decoders, written from their description alone. It produces the analysed
text of a capture exactly as `kovdump` writes it (CR LF line ends, no record
marks), so the two can be compared on random captures.
"""

from contextlib import contextmanager

RECORD_ENDS = "[ record ends early ]"
ELEMENT_ENDS = "[ element ends early ]"
EARLY_COL = 18

D2H = "0123456789ABCDEF"


class EndsEarly(Exception):
    """A decoder needed an octet beyond its bound. `text` is the line that
    says so: RECORD_ENDS or ELEMENT_ENDS."""

    def __init__(self, text):
        super().__init__(text)
        self.text = text


class Text:
    """The analysed text as saved, and the line under construction (81
    columns, blank between lines)."""

    def __init__(self):
        self.out = bytearray()
        self.line = bytearray(b" " * 81)
        self.early_ends = 0

    def flush(self):
        self.line[:] = b" " * 81

    def put(self, col, text):
        """Writes text at col; whatever runs past column 80 is cut. Returns
        the column after the text."""
        data = text.encode("latin-1") if isinstance(text, str) else bytes(text)
        for b in data:
            if col >= 81:
                break
            self.line[col] = b
            col += 1
        return col

    def put_decimal(self, val, col, width):
        """Decimal digits of val modulo 10**width, left-aligned, no leading
        zeros; width 0 acts as 1, above 5 writes nothing."""
        if width > 5:
            return
        if width == 0:
            width = 1
        self.put(col, str((val & 0xFFFF) % (10 ** width)))

    def bit_map(self, mask, val):
        if mask == 0:
            self.put(9, "********")
            return
        chars = []
        for bit in (0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01):
            if mask & bit:
                chars.append("1" if val & bit else "0")
            else:
                chars.append("-")
        self.put(9, "".join(chars))

    def finish(self, end):
        """Appends columns 0..end-1 and CR LF; blanks the line."""
        end = min(end, 77)
        self.out += self.line[:end] + b"\r\n"
        self.flush()

    def ends_early(self, text, headline_end=None):
        """The early end of a decoder: the line being built is dropped (a
        headline keeps its columns up to headline_end and is ended there),
        then the line that says so."""
        if headline_end is not None:
            self.finish(headline_end)
        self.flush()
        self.put(EARLY_COL, text)
        self.finish(EARLY_COL + len(text))
        self.early_ends += 1


class Reader:
    """The octets of one record's payload under the cursor. `pos` is the
    index of the octet under the cursor. Steps stop at the bound: the end of
    the payload, or of an element inside it."""

    def __init__(self, payload):
        self.data = bytes(payload)
        self.pos = 0
        self.limit = len(self.data)  # index one past the last readable octet
        self.limit_text = RECORD_ENDS

    def here(self):
        """The octet under the cursor."""
        if self.pos >= self.limit:
            raise EndsEarly(self.limit_text)
        return self.data[self.pos]

    def next(self):
        """Steps onto the next octet and returns it."""
        if self.pos + 1 >= self.limit:
            raise EndsEarly(self.limit_text)
        self.pos += 1
        return self.data[self.pos]

    def left(self):
        """How many octets can still be stepped onto."""
        return max(0, self.limit - self.pos - 1)

    def take(self, n):
        """Steps onto up to n further octets and returns them: fewer when the
        bound comes first. The caller shows them, then calls ran_out() if it
        got fewer than n."""
        got = []
        while len(got) < n and self.pos + 1 < self.limit:
            self.pos += 1
            got.append(self.data[self.pos])
        return got

    def ran_out(self):
        raise EndsEarly(self.limit_text)

    def skip(self, n):
        """Passes over n octets without showing them (as far as they exist)."""
        self.pos = min(self.pos + n, max(self.pos, self.limit - 1))

    @contextmanager
    def bound(self, count):
        """While it lasts, only `count` octets from the cursor on (the
        cursor's own octet among them) can be read. When that reaches past
        the current bound, the current bound stays (and with it its text)."""
        saved = (self.limit, self.limit_text)
        end = self.pos + count
        if end <= self.limit:
            self.limit = end
            self.limit_text = ELEMENT_ENDS
        try:
            yield
        finally:
            self.limit, self.limit_text = saved


# --- common field formatters -------------------------------------------------

CODING_STD = [
    "CCITT coding standard",
    "reserved for international std.",
    "national standards",
    "network standards on network side",
]


def format_extension(t, val):
    t.bit_map(0x80, val)
    t.put(18, "Extension bit       :")
    if val & 0x80:
        t.put(40, "not continued")
        t.finish(53)
    else:
        t.put(40, "continued")
        t.finish(49)


def format_spare(t, mask, val):
    t.bit_map(mask, val)
    t.put(18, "Spare")
    t.finish(23)


def format_coding_std(t, mask, val):
    t.bit_map(mask, val)
    t.put(18, "Coding standard     :")
    value = val & mask
    m = mask
    while m and not (m & 1):
        m >>= 1
        value >>= 1
    text = CODING_STD[value] if value < 4 else "reserved"
    t.finish(t.put(40, text))


def index_of(table, count, value):
    """Where value stands in the first count entries of table; 0xFF when it
    is not there."""
    for i in range(count):
        if table[i] == value:
            return i
    return 0xFF


# --- tables ------------------------------------------------------------------

# Message types: code and 11-character name ("RLS_COMPLE" has 10 and a
# blank eleventh column).
MT_IDX = [0x01, 0x02, 0x07, 0x0F, 0x03, 0x05, 0x0D, 0x26, 0x2E, 0x22, 0x25,
          0x2D, 0x21, 0x20, 0x45, 0x4D, 0x5A, 0x46, 0x4E, 0x60, 0x79, 0x7B,
          0x62, 0x6E, 0x7D, 0x75, 0x00]
MT_NAMES = ["ALERTING   ", "CALL_PROCE.", "CONNECT    ", "CONNECT_ACK",
            "PROGRESS   ", "SETUP      ", "SETUP_ACK  ", "RESUME     ",
            "RESUME_ACK ", "RESUME_REJ ", "SUSPEND    ", "SUSPEND_ACK",
            "SUSPEND_REJ", "USR INFORM.", "DISCONNECT ", "RELEASE    ",
            "RLS_COMPLE ", "RESTART    ", "RESTART_ACK", "SEGMENT    ",
            "CONGEST_CTL", "INFORMATION", "FACILITY   ", "NOTIFY     ",
            "STATUS     ", "STATUS_ENQ.", "ESC_To_Nat."]

# Variable-length elements with a decoder: identifier and name (padded to
# 27 characters on the identifier line).
IE_NAMES = {
    0x00: "Segmented Message",
    0x04: "Bearer Capability",
    0x08: "Cause",
    0x10: "Call Identity",
    0x14: "Call State",
    0x18: "Channel Idetification",
    0x1C: "Facility",
    0x1E: "Progress Indicator",
    0x20: "Network Specific Facilities",
    0x27: "Notification Indicator",
    0x28: "Display",
    0x29: "Date/Time",
    0x2C: "KeyPad Facility",
    0x34: "Signal",
    0x6C: "Calling Party Number",
    0x6D: "Calling Party Subaddress",
    0x70: "Called Party Number",
    0x71: "Called Party Subaddress",
    0x78: "Transit Network Selection",
    0x79: "Restart Indicator",
    0x7C: "Low Layer Capability",
    0x7D: "High Layer Capability",
    0x7E: "User-User",
}

# Element decoders, filled in by the element modules:
#   decode(t: Text, r: Reader, ident: int, direction: int)
# Entry: r.pos on the element's length octet, under the element bound, the
# line blank. The decoder steps with r.next() / r.take(); running out raises
# EndsEarly, which the element walk turns into the early-end line. Octets
# left over after the decoder returns are passed over by the walk.
ELEMENT_DECODERS = {}


def printable(octet):
    """A character from a frame as it is shown: '.' unless 0x20-0x7E."""
    return chr(octet) if 0x20 <= octet <= 0x7E else "."


# Random contents of elements for the comparisons, filled in by the element
# modules: ident -> generate(rng: random.Random) -> bytes (the contents after
# the length octet). Generators cover every value of every field, and now and
# then give contents shorter or longer than the decoder reads.
ELEMENT_GENERATORS = {}
